#pragma once

#include <Orvanta/OGUID.h>
#include <Orvanta/Vector.h>

#include <QString>
#include <QWidget>

#include <map>
#include <string>

class QMainWindow;
class Thumbnails;
class WorldControls;

namespace as
{
class AssetManager;
class DirIconStorage;
} // namespace as
namespace as_deps { class DependenciesPresenter; }

namespace cleaner
{

// The asset cleaner's window. Other tools register the assets they use outside the project's files,
// so the cleaner never offers them for removal.
class CleanerWindow : public QWidget
{
	Q_OBJECT

public:
	CleanerWindow(as::AssetManager *assetManager, Thumbnails *thumbnails, as::DirIconStorage *dirIcons,
		as_deps::DependenciesPresenter *dependencies, QMainWindow *mainWindow, WorldControls *worldControls,
		const QString &engineDataPath, QWidget *parent);
	~CleanerWindow() override;

	// Forgets every asset registered under owner; an unknown owner changes nothing.
	void remove_used_assets(const char *owner);
	// Registers guid as used by owner.
	void add_used_asset(const char *owner, const Orvanta::OGUID &guid);
	// Whether any owner registered guid; a GUID registered twice counts once.
	bool isUsedExternally(const Orvanta::OGUID &guid) const;

signals:
	void showWhoUsesAssets(const Orvanta::Vector<Orvanta::OGUID> &guids);
	void showWhatNodesUseAssets(const Orvanta::Vector<Orvanta::OGUID> &guids);
	void showWhatAssetsUsed(const Orvanta::Vector<Orvanta::OGUID> &guids);
	void replaceAssets(const Orvanta::Vector<Orvanta::OGUID> &guids);

private:
	std::map<std::string, Orvanta::Vector<Orvanta::OGUID>> used_assets_;
};

} // namespace cleaner
