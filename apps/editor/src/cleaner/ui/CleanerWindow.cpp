#include "cleaner/ui/CleanerWindow.h"

#include "cleaner/ui/SimilarTab.h"

#include <zedaraveri/core/ProgressDialog.h>
#include <zedaraveri/deps/FileDependencies.h>

#include <Orvanta/Trace.h>

// STUB: replaced by the real window.
namespace cleaner
{

CleanerWindow::CleanerWindow(as::AssetManager *assets, Thumbnails *thumbnails, as::DirIconStorage *dirIcons,
	as_deps::DependenciesPresenter *dependencies, QWidget *dialogParent, WorldControls *worldControls,
	const char *basePath, QWidget *parent)
	: QWidget(parent), assets_(assets), world_controls_(worldControls), dependencies_(dependencies),
	  dialog_parent_(dialogParent), similar_tab_(std::make_unique<SimilarTab>(assets, thumbnails))
{
	Q_UNUSED(dirIcons);
	Q_UNUSED(basePath);
	setWindowTitle(tr("Cleaner"));
	setObjectName(QStringLiteral("CleanerWindow"));
	Orvanta::Trace::record("created cleaner::CleanerWindow");
}

CleanerWindow::~CleanerWindow()
{
	Orvanta::Trace::record("destroyed cleaner::CleanerWindow");
}

void CleanerWindow::add_used_asset(const char *owner, const Orvanta::OGUID &guid)
{
	if (owner)
		used_assets_[Orvanta::String(owner)].append(guid);
}

void CleanerWindow::remove_used_assets(const char *owner)
{
	if (owner)
		used_assets_.remove(Orvanta::String(owner));
}

bool CleanerWindow::isUsedExternally(const Orvanta::OGUID &guid) const
{
	for (const auto &entry : used_assets_)
		for (const Orvanta::OGUID &used : entry.second)
			if (used == guid)
				return true;
	return false;
}

void CleanerWindow::run_analysis(Tab) {}
bool CleanerWindow::is_analysis_running() const { return !progress_dialog_.isNull(); }
void CleanerWindow::set_target_directory(Tab, const QString &) {}
void CleanerWindow::reset_target_directory(Tab) {}
QString CleanerWindow::target_directory(Tab tab) const { return QString::fromUtf8(target_directories_[tab].get()); }
void CleanerWindow::delete_selected_unused() {}
void CleanerWindow::delete_listed_unused() {}
void CleanerWindow::delete_selected_runtimes() {}
void CleanerWindow::delete_listed_runtimes() {}
void CleanerWindow::show_ignore_list() {}
QTableView *CleanerWindow::view(Tab tab) const { return views_[tab]; }
QLineEdit *CleanerWindow::directory_field(Tab tab) const { return directory_fields_[tab]; }
QPushButton *CleanerWindow::refresh_button(Tab tab) const { return refresh_buttons_[tab]; }
void CleanerWindow::on_analysis_done(Tab, const std::shared_ptr<tbb::JobInterface> &) {}
void CleanerWindow::fill_unused_assets(Orvanta::Vector<Orvanta::OGUID> &, Orvanta::Vector<Orvanta::String> &) {}
void CleanerWindow::fill_lost_assets(Tab, Orvanta::Vector<deps::FileDependencies> &) {}
void CleanerWindow::fill_lost_runtimes(const Orvanta::Vector<NamedReferrers> &) {}
void CleanerWindow::delete_listed(const QModelIndexList &) {}
void CleanerWindow::browse_directory(Tab) {}
void CleanerWindow::filter_thumbnail(bool &, bool &, const Orvanta::OGUID &) const {}

} // namespace cleaner
