#pragma once

#include <Orvanta/OGUID.h>

#include <QDialog>

#include <memory>

class QLineEdit;
class QListWidget;

namespace as
{
class AssetManager;
class Filter;
} // namespace as

namespace nodes
{

// A dialog listing the project's assets by path, with a search field; OK gives the one chosen.
// Either the assets of one type, or those a filter accepts (an as::AssetFilter tests each asset's
// GUID and type; any other filter tests the asset's path). With runtimes, the generated runtimes
// of each offered asset are listed under it too, each tested by the filter with its asset's type.
class AssetChooser : public QDialog
{
	Q_OBJECT

public:
	AssetChooser(const as::AssetManager &assets, int assetType, QWidget *parent = nullptr);
	// A null filter offers every asset.
	AssetChooser(const as::AssetManager &assets, std::shared_ptr<as::Filter> filter, bool runtimes,
		QWidget *parent = nullptr);

	// The chosen asset; empty when nothing is chosen.
	Orvanta::OGUID chosen() const;
	// The chosen runtime; for an asset row, the runtime the engine works with (its primary one when
	// it has one, else the asset file itself). Empty when nothing is chosen.
	Orvanta::OGUID chosenRuntime() const;
	// Makes the row of that asset or runtime current, when it is listed.
	void select(const Orvanta::OGUID &guid);
	// Hides the rows whose text does not contain text (case-insensitive).
	void setSearchText(const QString &text);

	// Shows the dialog and waits; empty when the user cancelled or the project has no such asset.
	static Orvanta::OGUID choose(const as::AssetManager &assets, int assetType, QWidget *parent);
	// The meshes a node can show: every mesh asset and every mesh imported from a model. The mesh asset's
	// GUID, or the model's mesh runtime's; empty when the user cancelled.
	static Orvanta::OGUID chooseMesh(const as::AssetManager &assets, QWidget *parent);
	// The dialog chooseMesh shows.
	static std::unique_ptr<AssetChooser> makeMeshChooser(const as::AssetManager &assets, QWidget *parent);
	// What a node names for the chosen row of a mesh chooser: see chooseMesh.
	Orvanta::OGUID chosenMesh(const as::AssetManager &assets) const;

private:
	void fill(const as::AssetManager &assets, const std::shared_ptr<as::Filter> &filter, bool runtimes);
	void applySearch(const QString &text);

	QLineEdit *search_;
	QListWidget *list_;
};

} // namespace nodes
