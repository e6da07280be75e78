#include "cleaner/CleanerWindow.h"

#include "tools/placeholder/ToolPlaceholder.h"

#include <Orvanta/Trace.h>

namespace cleaner
{

CleanerWindow::CleanerWindow(as::AssetManager *assetManager, Thumbnails *thumbnails, as::DirIconStorage *dirIcons,
	as_deps::DependenciesPresenter *dependencies, QMainWindow *mainWindow, WorldControls *worldControls,
	const QString &engineDataPath, QWidget *parent)
	: QWidget(parent)
{
	Q_UNUSED(assetManager);
	Q_UNUSED(thumbnails);
	Q_UNUSED(dirIcons);
	Q_UNUSED(dependencies);
	Q_UNUSED(mainWindow);
	Q_UNUSED(worldControls);
	Q_UNUSED(engineDataPath);
	fillToolPlaceholder(this, QStringLiteral("CleanerWindow"), tr("Asset Cleaner"));
	Orvanta::Trace::record("created cleaner::CleanerWindow");
}

CleanerWindow::~CleanerWindow()
{
	Orvanta::Trace::record("destroyed cleaner::CleanerWindow");
}

void CleanerWindow::remove_used_assets(const char *owner)
{
	if (owner)
		used_assets_.erase(owner);
}

void CleanerWindow::add_used_asset(const char *owner, const Orvanta::OGUID &guid)
{
	if (owner)
		used_assets_[owner].append(guid);
}

bool CleanerWindow::isUsedExternally(const Orvanta::OGUID &guid) const
{
	for (const auto &entry : used_assets_)
		for (const Orvanta::OGUID &used : entry.second)
			if (used == guid)
				return true;
	return false;
}

} // namespace cleaner
