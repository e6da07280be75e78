#pragma once

#include <Orvanta/OGUID.h>

#include <QDialog>

class QListWidget;

namespace as
{
class AssetManager;
}

namespace nodes
{

// A dialog listing the project's assets of one type by path; OK gives the one chosen.
class AssetChooser : public QDialog
{
	Q_OBJECT

public:
	AssetChooser(const as::AssetManager &assets, int assetType, QWidget *parent = nullptr);

	// Empty when nothing is chosen.
	Orvanta::OGUID chosen() const;

	// Shows the dialog and waits; empty when the user cancelled or the project has no such asset.
	static Orvanta::OGUID choose(const as::AssetManager &assets, int assetType, QWidget *parent);

private:
	QListWidget *list_;
};

} // namespace nodes
