#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

class ConsoleWidget;
class EditorSettings;
class QMainWindow;
class Thumbnails;

namespace as { class AssetManager; }

namespace pkg::addon
{

// The add-on history: which packages brought which add-ons. Its window is built on first showing.
class Presenter : public QObject
{
	Q_OBJECT

public:
	Presenter(as::AssetManager *assetManager, Thumbnails *thumbnails, QMainWindow *mainWindow,
		ConsoleWidget *console, EditorSettings *settings);
	// Deletes the window when it was ever built.
	~Presenter() override;

	// Builds the history window on first use and shows it.
	void show_window();
	// The history window; null until first shown.
	QWidget *window() const { return window_; }

signals:
	// The user asks for the editor's plug-in manager.
	void showPlugin();

private:
	QMainWindow *main_window_ = nullptr;
	QPointer<QWidget> window_;
};

} // namespace pkg::addon
