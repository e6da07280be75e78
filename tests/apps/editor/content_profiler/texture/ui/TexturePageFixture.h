#pragma once

#include "WorldFixture.h"

#include "content_profiler/texture/ui/Window.h"

#include <Orvanta/OGUID.h>
#include <Orvanta/Vector.h>

#include <QStringList>

#include <memory>
#include <ostream>
#include <set>
#include <vector>

// Readable failures: texts as text, not as arrays of characters.
inline void PrintTo(const QString &text, std::ostream *out)
{
	*out << '"' << text.toStdString() << '"';
}

// The world fixture's data folder with a few textures (one in the core folder), and a fake
// "render_streaming_textures_list" that prints `listing` through the engine log, as the engine's
// command does. The page runs counted frames instead of engine ones. No world is loaded.
class TexturePageTest : public WorldFixture
{
protected:
	static const char *const WALL;      // 2 MB of video memory
	static const char *const WALL_N;    // 1 MB
	static const char *const CORE_LOGO; // 512 KB, in the core folder
	static const char *const UNUSED;    // printed as not loaded
	static const char *const NO_VRAM;   // printed with 0B of video memory

	void addFiles() override;
	void SetUp() override;
	void TearDown() override;

	// The listing with all five textures above, header first.
	static QStringList fullListing();
	void makePage();
	// "Refresh", as the user presses it.
	void refresh();

	// The "Path" cells of the table's rows, in view order.
	QStringList rowPaths() const;
	std::set<QString> selectedRowPaths() const;
	// Selects the rows of these paths as the user would (one selection change).
	void selectRows(const QStringList &paths);
	// The paths of the items behind the selected rectangles.
	std::set<QString> selectedRectPaths() const;
	// The paths of the items that have a rectangle.
	std::set<QString> drawnPaths() const;
	// The runtimes the editor selects, as data-relative paths.
	std::set<QString> editorSelection() const;
	Orvanta::Vector<Orvanta::OGUID> guids(const QStringList &paths) const;
	QString statistic(int index) const;

	QStringList listing;
	int commandRuns = 0;
	// Force streaming as each counted frame saw it.
	std::vector<bool> frames;
	std::unique_ptr<tprof::Window> page;
};
