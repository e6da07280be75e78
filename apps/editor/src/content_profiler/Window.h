#pragma once

#include <QWidget>

class EditorSettings;
class QTabWidget;
class Thumbnails;

namespace as { class AssetManager; }
namespace OrvantaEditor { class Presenter; }
namespace tprof { class Window; }

namespace prof
{

class SurfaceProfiler;

// The content profiler's window: its tabs hold the profilers.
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

	QTabWidget *tabs() const { return tabs_; }
	SurfaceProfiler *surfaces() const { return surfaces_; }
	tprof::Window *textures() const { return textures_; }

private:
	as::AssetManager *assets_;
	Thumbnails *thumbnails_;
	QTabWidget *tabs_ = nullptr;
	// Owned by the tab widget.
	SurfaceProfiler *surfaces_ = nullptr;
	tprof::Window *textures_ = nullptr;
};

} // namespace prof
