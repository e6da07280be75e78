#pragma once

#include "TempFolder.h"
#include "presenter/Presenter.h"

#include <zedaraveri/EditorSettings.h>
#include <zedaraveri/View.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// A started editor on a small project in a temporary folder: main window, settings, presenter,
// with every engine log line captured.
class PresenterFixture : public ::testing::Test
{
protected:
	void SetUp() override;
	void TearDown() override;

	// Writes the project's data folder (boot configuration, system and editor scripts).
	void write_project();
	// Copies a project's data folder over it (the sample's, say), leaving out hidden files: the
	// runtimes and editor files a local run may have left.
	void copy_data(const QString &source);
	// Writes worlds/empty.world, a world without nodes, with its sidecar naming this GUID (40 hex digits).
	void write_empty_world(const char *guid);
	bool start(std::vector<std::string> extra_arguments = {});
	void stop();
	// Engine frames until the condition holds; false after a bounded wait.
	bool frames_until(const std::function<bool()> &condition);

	// Index of the first captured line containing `text` at or after `from`, or -1.
	int line_index(const std::string &text, int from = 0) const;

	TempFolder folder;
	std::unique_ptr<EditorSettings> settings;
	std::unique_ptr<View> window;
	std::unique_ptr<OrvantaEditor::Presenter> presenter;
	std::vector<std::string> lines;
	std::vector<QString> reported_errors;
	QString data_path;
	QString log_path;

private:
	// The engine logs from worker threads too (light baking, the temporaries' walk) and calls its
	// listeners outside its own lock: two lines pushed at once would corrupt the vector.
	mutable std::mutex lines_mutex_;
	int listener_ = 0;
	std::vector<std::string> argument_storage_;
};
