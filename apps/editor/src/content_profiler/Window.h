#pragma once

#include <QWidget>

class EditorSettings;
class Thumbnails;

namespace as { class AssetManager; }
namespace OrvantaEditor { class Presenter; }

namespace prof
{

// The content profiler's window.
class Window : public QWidget
{
	Q_OBJECT

public:
	Window(as::AssetManager *assetManager, Thumbnails *thumbnails, QWidget *parent);
	~Window() override;

	// Connects to the editor and restores the profiler's settings; called right after construction.
	void init(OrvantaEditor::Presenter *presenter, EditorSettings *settings);
	// Stores the profiler's settings; called before the window is removed and deleted.
	void shutdown(EditorSettings *settings);
};

} // namespace prof
