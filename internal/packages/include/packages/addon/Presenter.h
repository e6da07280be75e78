#pragma once

#include <packages/addon/Items.h>
#include <packages/addon/Meta.h>

#include <Orvanta/HashMap.h>
#include <Orvanta/String.h>

#include <QModelIndex>
#include <QObject>
#include <QStringList>

#include <memory>

class ConsoleWidget;
class EditorSettings;
class QMainWindow;
class Thumbnails;

namespace as { class AssetManager; }
namespace core { class TreeModel; }
namespace addon { class Manager; }

namespace pkg::addon
{

class Window;

// The add-on history: the project's add-ons from their meta files, the files of the one selected,
// and its unlink and delete, each announced by a notification that opens the console when clicked.
class Presenter : public QObject
{
	Q_OBJECT

public:
	Presenter(as::AssetManager *assetManager, Thumbnails *thumbnails, QMainWindow *mainWindow,
		ConsoleWidget *console, EditorSettings *settings);
	// Deletes an open window, which saves its geometry on the way.
	~Presenter() override;

	// Builds the window and reads the meta files when it is not open; otherwise only raises it.
	void show_window();
	// The history window; null until shown and again once it closed.
	Window *window() const { return window_; }
	core::TreeModel *list_model() const { return list_model_.get(); }
	core::TreeModel *file_model() const { return file_model_.get(); }

	void on_selection_changed(const QModelIndex &index);
	void remove_package(const QModelIndex &index);
	void unlink_package(const QModelIndex &index);
	// A notification of the type (1 success, 2 partial, 3 failure) over the window, else over the
	// main window; it goes after 10 s, and a click shows the console at its end.
	void notify(int type, const char *title, const char *text);

Q_SIGNALS:
	// The user asks for the editor's plug-in manager.
	void showPlugin();

private:
	void on_window_closed();
	// Forgets the add-on and its first list row; clears the right side when it showed this add-on.
	void drop(const Orvanta::String &store_id);
	// What a delete of the add-on would remove, kept for the delete that follows the question.
	QStringList list_removal(const QModelIndex &index);

	std::unique_ptr<core::TreeModel> list_model_;
	std::unique_ptr<core::TreeModel> file_model_;
	IconProvier icons_;
	QMainWindow *main_window_ = nullptr;
	ConsoleWidget *console_ = nullptr;
	EditorSettings *settings_ = nullptr;
	Window *window_ = nullptr;
	Orvanta::HashMap<Orvanta::String, Meta> addons_;
	// The add-on whose files, tabs and size the window shows.
	Orvanta::String shown_store_id_;
	bool showing_addon_ = false;
	// What the last delete question listed, and for which add-on: the delete takes nothing else.
	Orvanta::String listed_store_id_;
	Orvanta::Vector<Orvanta::String> listed_removal_;
	bool removal_listed_ = false;
	std::unique_ptr<::addon::Manager> manager_;
};

} // namespace pkg::addon
