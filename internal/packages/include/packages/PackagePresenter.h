#pragma once

#include <Orvanta/OGUID.h>
#include <Orvanta/Vector.h>

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <QString>

class QMainWindow;
class Thumbnails;

namespace as { class AssetManager; }
namespace as_deps { class DependenciesPresenter; }

namespace pkg
{

// One export of assets into a package. Nobody keeps it: it deletes itself, with its window, once
// the window closes.
class PackagePresenter : public QObject
{
	Q_OBJECT

public:
	PackagePresenter(as::AssetManager *assetManager, as_deps::DependenciesPresenter *dependencies,
		Thumbnails *thumbnails, QWidget *parent, const Orvanta::Vector<Orvanta::OGUID> &assets,
		const Orvanta::Vector<QString> &paths);
	~PackagePresenter() override;

	// The export window; null once closed.
	QWidget *window() const { return window_; }
	const Orvanta::Vector<Orvanta::OGUID> &initialAssets() const { return assets_; }
	const Orvanta::Vector<QString> &initialPaths() const { return paths_; }

private:
	QPointer<QWidget> window_;
	Orvanta::Vector<Orvanta::OGUID> assets_;
	Orvanta::Vector<QString> paths_;
};

// Starts an export of the given assets and paths (either may be empty) and shows its window.
PackagePresenter *create_package_presenter(as::AssetManager *assetManager, Thumbnails *thumbnails,
	as_deps::DependenciesPresenter *dependencies, QMainWindow *mainWindow,
	const Orvanta::Vector<Orvanta::OGUID> &assets, const Orvanta::Vector<QString> &paths);

} // namespace pkg
