#include <packages/addon/Presenter.h>

#include "FileHierarchy.h"
#include "ResultNotice.h"

#include <packages/addon/Manager.h>
#include <packages/addon/Window.h>

#include <zedaraveri/ConsoleWidget.h>
#include <zedaraveri/EditorSettings.h>
#include <zedaraveri/TimedNotification.h>
#include <zedaraveri/WindowsSection.h>
#include <zedaraveri/core/ScreenCenter.h>
#include <zedaraveri/core/TreeModel.h>
#include <zedaraveri/fs/Paths.h>
#include <zedaraveri/wm/WindowManager.h>

#include <Orvanta/Trace.h>

#include <QMainWindow>

namespace pkg::addon
{

namespace
{

constexpr int notification_ms = 10000;

// A list row's IdRole (an index's or an item's) as the manager's key.
Orvanta::String store_id_of(const QVariant &id)
{
	return Orvanta::String(id.toString().toUtf8().constData());
}

} // namespace

Presenter::Presenter(as::AssetManager *assetManager, Thumbnails *thumbnails, QMainWindow *mainWindow,
	ConsoleWidget *console, EditorSettings *settings)
	: list_model_(std::make_unique<core::TreeModel>())
	, file_model_(std::make_unique<core::TreeModel>())
	, main_window_(mainWindow)
	, console_(console)
	, settings_(settings)
	, manager_(std::make_unique<::addon::Manager>(fs::getProjectPath().toUtf8().constData(), assetManager))
{
	icons_.thumbnails().init(thumbnails);
	Orvanta::Trace::record("created pkg::addon::Presenter");
}

Presenter::~Presenter()
{
	delete window_;
	// The rows point at the icon provider: they go first.
	file_model_.reset();
	list_model_.reset();
	Orvanta::Trace::record("destroyed pkg::addon::Presenter");
}

void Presenter::show_window()
{
	if (window_)
	{
		window_->show();
		window_->activateWindow();
		return;
	}
	window_ = new Window(list_model_.get(), file_model_.get(), main_window_);
	connect(window_, &Window::selectionChanged, this, &Presenter::on_selection_changed);
	connect(window_, &Window::unlinkPackage, this, &Presenter::unlink_package);
	connect(window_, &Window::removePackage, this, &Presenter::remove_package);
	connect(window_, &Window::showPlugin, this, [this] { emit showPlugin(); });
	connect(window_, &QObject::destroyed, this, &Presenter::on_window_closed);
	window_->set_removal_listing([this](const QModelIndex &index) { return list_removal(index); });

	file_model_->clear();
	list_model_->clear();
	addons_.clear();
	showing_addon_ = false;
	for (const Meta &meta : manager_->scan())
	{
		list_model_->root()->pushBack(new ListItem(meta));
		// The first of a store_id is the one a delete or unlink acts on, so it is the one shown.
		if (!addons_.contains(meta.store_id))
			addons_.append(meta.store_id, meta);
	}

	window_->show();
	const QByteArray geometry = settings_ ? settings_->windows()->getPackageHistoryGeometry() : QByteArray();
	if (geometry.isEmpty() || !window_->restoreGeometry(geometry))
		core::moveToScreenCenter(main_window_, window_);
}

void Presenter::on_window_closed()
{
	if (!window_)
		return;
	if (settings_)
		settings_->windows()->setPackageHistoryGeometry(window_->saveGeometry());
	window_ = nullptr;
}

void Presenter::on_selection_changed(const QModelIndex &index)
{
	if (!index.isValid())
	{
		file_model_->clear();
		showing_addon_ = false;
		if (window_)
			window_->clear_addon_info();
		return;
	}
	const Orvanta::String store_id = store_id_of(index.data(IdRole));
	const Meta meta = addons_.value(store_id);
	build_file_hierarchy(*file_model_, meta, &icons_);
	shown_store_id_ = store_id;
	showing_addon_ = true;
	if (!window_)
		return;
	window_->show_addon_info(meta.tabs);
	window_->set_size_label(shown_size(meta));
	window_->expand_file_tree();
}

QStringList Presenter::list_removal(const QModelIndex &index)
{
	listed_store_id_ = store_id_of(index.data(IdRole));
	listed_removal_ = manager_->removal_list(listed_store_id_.get());
	removal_listed_ = true;
	QStringList paths;
	for (const Orvanta::String &path : listed_removal_)
		paths << QString::fromUtf8(path.get());
	return paths;
}

void Presenter::remove_package(const QModelIndex &index)
{
	const Orvanta::String store_id = store_id_of(index.data(IdRole));
	const bool asked = removal_listed_ && listed_store_id_ == store_id;
	removal_listed_ = false;
	if (manager_->has_read_only_asset(store_id.get()) && !(window_ && window_->confirm_read_only_mount()))
		return;
	const int32_t result = manager_->remove(store_id.get(), asked ? &listed_removal_ : nullptr);
	if (result != 0)
		drop(store_id);
	const ResultNotice notice = delete_notice(result);
	notify(notice.type, notice.title, notice.text);
}

void Presenter::unlink_package(const QModelIndex &index)
{
	const Orvanta::String store_id = store_id_of(index.data(IdRole));
	const bool unlinked = manager_->remove_meta(store_id.get());
	if (unlinked)
		drop(store_id);
	const ResultNotice notice = unlink_notice(unlinked);
	notify(notice.type, notice.title, notice.text);
}

void Presenter::drop(const Orvanta::String &store_id)
{
	addons_.remove(store_id);
	// Cleared before the row goes: removing the current row moves the selection, which may show
	// another add-on.
	if (showing_addon_ && shown_store_id_ == store_id)
	{
		file_model_->clear();
		showing_addon_ = false;
		if (window_)
			window_->clear_addon_info();
	}
	core::TreeItem *root = list_model_->root();
	for (int row = 0; row < root->childCount(); ++row)
	{
		core::TreeItem *item = root->child(row);
		if (store_id_of(item->data(IdRole)) == store_id)
		{
			root->erase(item);
			break;
		}
	}
}

void Presenter::notify(int type, const char *title, const char *text)
{
	QWidget *parent = window_ ? static_cast<QWidget *>(window_) : main_window_;
	ConsoleWidget *console = console_;
	showTimedNotification(type, tr(title), tr(text), parent,
		[console] {
			if (!console)
				return;
			OrvantaEditor::WindowManager::show(console);
			console->scrollToBottom();
		},
		notification_ms);
}

} // namespace pkg::addon
