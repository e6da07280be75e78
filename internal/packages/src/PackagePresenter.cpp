#include <packages/PackagePresenter.h>

#include <Orvanta/Trace.h>

#include <QLabel>
#include <QMainWindow>
#include <QVBoxLayout>

namespace pkg
{

PackagePresenter::PackagePresenter(as::AssetManager *assetManager, as_deps::DependenciesPresenter *dependencies,
	Thumbnails *thumbnails, QWidget *parent, const Orvanta::Vector<Orvanta::OGUID> &assets,
	const Orvanta::Vector<QString> &paths)
	: assets_(assets)
	, paths_(paths)
{
	Q_UNUSED(assetManager);
	Q_UNUSED(dependencies);
	Q_UNUSED(thumbnails);
	window_ = new QWidget(parent, Qt::Tool);
	window_->setObjectName(QStringLiteral("PackageExportWindow"));
	window_->setWindowTitle(tr("Export Package"));
	window_->setAttribute(Qt::WA_DeleteOnClose);
	auto *layout = new QVBoxLayout(window_);
	layout->addWidget(new QLabel(tr("Exporting packages is not available yet."), window_));
	// Closing the window ends the export; the presenter goes with it.
	connect(window_, &QObject::destroyed, this, &QObject::deleteLater);
	Orvanta::Trace::record("created pkg::PackagePresenter");
}

PackagePresenter::~PackagePresenter()
{
	delete window_.data();
	Orvanta::Trace::record("destroyed pkg::PackagePresenter");
}

PackagePresenter *create_package_presenter(as::AssetManager *assetManager, Thumbnails *thumbnails,
	as_deps::DependenciesPresenter *dependencies, QMainWindow *mainWindow,
	const Orvanta::Vector<Orvanta::OGUID> &assets, const Orvanta::Vector<QString> &paths)
{
	auto *presenter = new PackagePresenter(assetManager, dependencies, thumbnails, mainWindow, assets, paths);
	presenter->window()->show();
	return presenter;
}

} // namespace pkg
