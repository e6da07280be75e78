#include <packages/ui/ImportPackageWindow.h>

#include <packages/Package.h>

#include <zedaraveri/core/TreeModel.h>

// STUB: the real window lands with its own change.
namespace pkg
{

ImportPackageWindow::ImportPackageWindow(as::AssetManager *asset_manager, Thumbnails *thumbnails, Package *package,
	const QString &base_name, QWidget *parent)
	: QWidget(parent)
	, asset_manager_(asset_manager)
	, thumbnails_(thumbnails)
	, package_(package)
{
	setWindowFlags(Qt::Dialog);
	setWindowTitle(tr("Import Package (%1)").arg(base_name));
	setObjectName(QStringLiteral("ImportPackage"));
}

ImportPackageWindow::~ImportPackageWindow() = default;

} // namespace pkg
