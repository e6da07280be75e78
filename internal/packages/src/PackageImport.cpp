#include <packages/PackageImport.h>

#include <packages/Package.h>
#include <packages/ui/ImportPackageWindow.h>

#include <zedaraveri/Dialogs.h>
#include <zedaraveri/core/Paths.h>
#include <zedaraveri/core/ScreenCenter.h>

#include <Orvanta/FileSystem.h>
#include <Orvanta/Log.h>

#include <QCoreApplication>
#include <QDebug>
#include <QMainWindow>

namespace pkg
{

namespace
{

// The package presenter's helpers share its translation context.
struct PresenterText
{
	Q_DECLARE_TR_FUNCTIONS(pkg::PackagePresenter)
};

} // namespace

void import_package_by_guid(as::AssetManager *assetManager, Thumbnails *thumbnails, QMainWindow *mainWindow,
	const Orvanta::OGUID &runtimeGuid, std::function<void()> closeEditor)
{
	// A package asset's runtime is the package file itself.
	const Orvanta::String path = Orvanta::FileSystem::getAbsolutePath(runtimeGuid);
	if (path.empty())
	{
		Orvanta::Log::error("Packages: no package file for GUID %s\n", runtimeGuid.makeString().get());
		return;
	}
	open_package_for_import(assetManager, thumbnails, mainWindow, QString::fromUtf8(path.get()), std::move(closeEditor));
}

void open_package_for_import(as::AssetManager *assetManager, Thumbnails *thumbnails, QWidget *parent,
	const QString &path, std::function<void()> closeEditor)
{
	auto package = std::make_unique<Package>();
	const QString baseName = core::getBasename(path);
	if (!package->load(path))
	{
		Dialogs::Message message;
		message.parent = parent;
		message.icon = QMessageBox::Critical;
		message.title = PresenterText::tr("Import Package (%1)").arg(baseName);
		message.text = PresenterText::tr(
			"<p>Cannot open %1 file as package.</p><p>Possible causes:<br>-The package version is not "
			"supported by the current SDK version.<br>-The package is corrupted.<br>-The file is not a "
			"package.</p>")
						   .arg(path.toHtmlEscaped());
		message.buttons = QMessageBox::Ok;
		message.textFormat = Qt::RichText;
		message.windowIcon = QStringLiteral(":/images/assets/package.png");
		Dialogs::functions().message(message);
		qWarning() << PresenterText::tr("[Package Import] Cannot open %1 file as a package.").arg(path);
		return;
	}
	if (package->num_assets() + package->num_files() == 0)
	{
		qWarning() << PresenterText::tr("[Package Import] There are no assets and files in the %1 package.").arg(path);
		return;
	}
	show_import_window(assetManager, thumbnails, parent, baseName, std::move(package), std::move(closeEditor));
}

ImportPackageWindow *show_import_window(as::AssetManager *assetManager, Thumbnails *thumbnails, QWidget *parent,
	const QString &baseName, std::unique_ptr<Package> package, std::function<void()> closeEditor)
{
	auto *window = new ImportPackageWindow(assetManager, thumbnails, package.get(), baseName, parent);
	std::shared_ptr<Package> shared(std::move(package));
	// The connection keeps the package and the callback for as long as the window lives; a running
	// import holds the package itself.
	QObject::connect(window, &ImportPackageWindow::importAssets, window,
		[shared, window, assetManager, parent, closeEditor](
			const Orvanta::Vector<int> &assets, const Orvanta::Vector<int> &files) {
			window->close();
			import_selected_assets(assetManager, parent, shared, assets, files, closeEditor);
		});
	window->setWindowModality(Qt::ApplicationModal);
	window->setAttribute(Qt::WA_DeleteOnClose);
	core::moveToScreenCenter(parent, window);
	window->show();
	return window;
}

} // namespace pkg
