#pragma once

#include <zedaraveri/as/GuidHash.h>

#include <Orvanta/OGUID.h>

#include <QHash>
#include <QPointer>
#include <QVector>

#include <functional>

class UserProjectSettings;

namespace MaterialEditor
{

class MatGraphWindow;

// The material graph editor windows, one per open graph (by the graph's source runtime GUID).
// Follows the graph files: a removed graph's window closes, a changed graph's window reloads. The
// open windows are kept in the user's project settings between sessions. A window is shown only for
// a graph the editor's asset manager knows; without one the manager keeps the list alone. GUI thread
// only; the operations are virtual so that a tool (or a test) can watch what reaches the windows.
class UIMatGraphManager
{
public:
	// Made on first use; lives until destroySingleton().
	static UIMatGraphManager *get();
	static void destroySingleton();

	// Pauses (true) or resumes (false) the material windows' rendering.
	using PauseFunction = std::function<void(bool)>;

	virtual ~UIMatGraphManager();

	// A later call replaces the function.
	void init(PauseFunction pause);
	// Pauses nest: the function hears true on the first pause and false when the last one is
	// released; a release without a pause is ignored.
	void setRenderingPaused(bool paused);
	bool isRenderingPaused() const { return pauses_ > 0; }

	// Opens the graph's window, or brings it to the front when it is open already. A GUID the
	// asset manager knows as no asset opens nothing.
	virtual void openWindow(const Orvanta::OGUID &runtime);
	// Closes the window without asking (its graph is gone, or the editor ends).
	virtual void closeWindow(const Orvanta::OGUID &runtime);
	// Before the editor closes: asks about each window's unsaved edits in turn. False as soon as the
	// user cancels (or a save fails); the windows stay open either way.
	bool askToCloseWindows();
	// The shown window of an open graph; null when none is shown.
	MatGraphWindow *window(const Orvanta::OGUID &runtime) const;
	bool isWindowOpen(const Orvanta::OGUID &runtime) const { return windows_.contains(runtime); }
	// In the order they were opened.
	QVector<Orvanta::OGUID> openWindows() const { return order_; }
	// How often an open window had to read its graph again; 0 when it is not open.
	int reloads(const Orvanta::OGUID &runtime) const { return windows_.value(runtime, 0); }

	virtual void graphRemoved(const Orvanta::OGUID &runtime);
	virtual void graphChanged(const Orvanta::OGUID &runtime);
	virtual void graphMoved(const Orvanta::OGUID &runtime);

	// Stores the open windows; restoreWindows opens them again (a null settings object is skipped).
	virtual void saveWindows(UserProjectSettings *settings);
	virtual void restoreWindows(UserProjectSettings *settings);
	// Closes every window and releases a rendering pause still held.
	virtual void shutdown();

protected:
	UIMatGraphManager();

private:
	// The window closed by the user: it is no longer open.
	void forget(const Orvanta::OGUID &runtime);

	QHash<Orvanta::OGUID, int> windows_;
	QHash<Orvanta::OGUID, QPointer<MatGraphWindow>> widgets_;
	QVector<Orvanta::OGUID> order_;
	PauseFunction pause_;
	int pauses_ = 0;
};

} // namespace MaterialEditor
