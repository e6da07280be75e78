#pragma once

#include "presenter/Presenter.h"

#include <zedaraveri/EditorSettings.h>
#include <zedaraveri/View.h>

#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The editor as a benchmark starts it: main window, settings and presenter, with the user's
// configuration and cache folders and the migration scripts' folder replaced by empty temporary
// ones, so a run neither reads nor changes what the user has. The help window stays closed.
class BenchEditor
{
public:
	BenchEditor();
	~BenchEditor();

	// The whole start-up on the data folder, the engine log written into the temporary folder.
	// False, with the reason printed, when the editor did not start.
	bool start(const QString &dataFolder);
	// Shuts the editor down (also done by the destructor).
	void stop();

	// Copies the data folder into this run's temporary folder, where the editor may write its index
	// and per-project settings; returns the copy, or an empty path (the reason printed).
	QString copyData(const QString &source);

	// A path inside this run's temporary folder.
	QString filePath(const QString &relative) const { return folder_.filePath(relative); }

	OrvantaEditor::Presenter &presenter() { return *presenter_; }
	View &window() { return *window_; }
	EditorSettings &settings() { return *settings_; }

private:
	QTemporaryDir folder_;
	std::unique_ptr<EditorSettings> settings_;
	std::unique_ptr<View> window_;
	std::unique_ptr<OrvantaEditor::Presenter> presenter_;
	std::vector<std::string> arguments_;
};

// Turns the event loop until done() holds; false on the timeout.
bool waitUntil(const std::function<bool()> &done, int timeoutMs);
