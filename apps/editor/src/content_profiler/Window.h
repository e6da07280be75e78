#pragma once

#include <QByteArray>
#include <QWidget>

#include <optional>

class EditorSettings;
class TextureProfilerSection;
class QTabWidget;
class Thumbnails;

namespace as { class AssetManager; }
namespace OrvantaEditor { class Presenter; }
namespace tprof { class Window; }
namespace widgets { class BuildOnShow; }

namespace prof
{

class SurfaceProfiler;

// The content profiler's window: its tabs hold the profilers, built when the window first shows.
class Window : public QWidget
{
	Q_OBJECT

public:
	Window(as::AssetManager *assetManager, Thumbnails *thumbnails, QWidget *parent);
	~Window() override;

	// Connects to the editor and restores the profiler's settings; called right after construction.
	// Both reach the pages when they are built.
	void init(OrvantaEditor::Presenter *presenter, EditorSettings *settings);
	// Stores the profiler's settings; called before the window is removed and deleted. Pages never
	// built changed nothing, so the stored settings stay as they are.
	void shutdown(EditorSettings *settings);

	// Each builds the pages if they are not yet.
	QTabWidget *tabs() const;
	SurfaceProfiler *surfaces() const;
	tprof::Window *textures() const;

private:
	// The texture page's stored settings; a value absent or unreadable leaves the page's default.
	struct Stored
	{
		QByteArray geometry;
		std::optional<bool> displayCore;
		std::optional<int> location;
	};
	static Stored read_stored(const TextureProfilerSection &section);
	void build();
	void connect_pages(OrvantaEditor::Presenter *presenter, const std::optional<Stored> &stored);

	as::AssetManager *assets_;
	Thumbnails *thumbnails_;
	widgets::BuildOnShow *lazy_ = nullptr;
	QTabWidget *tabs_ = nullptr;
	// Owned by the tab widget.
	SurfaceProfiler *surfaces_ = nullptr;
	tprof::Window *textures_ = nullptr;
};

} // namespace prof
