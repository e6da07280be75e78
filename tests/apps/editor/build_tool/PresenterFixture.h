#pragma once

#include "ProjectFixture.h"

#include "build_tool/Presenter.h"

#include <build_tool_core/UserOptions.h>

#include <QJsonObject>
#include <QSignalSpy>

#include <memory>

// A build presenter over the project of ProjectFixture: its options file lives in the fixture's
// data folder, and the engine's facts name the fixture's binaries folder.
class PresenterFixture : public ProjectFixture
{
public:
	// The engine binary reported to the presenter (the running stand-in engine always says Release).
	build::Binary engineBinary = build::Binary::Release;

	std::unique_ptr<build::Presenter> makePresenter(bool csProject = false, QWidget *mainWindow = nullptr);
	// Writes the options file as the build tool would have saved these options.
	void writeOptions(const build::UserOptions &options);
	// The options file read back; empty options (and a failed test) when it cannot be read.
	build::UserOptions savedOptions() const;
	QByteArray optionsBytes() const;
	// Counts the presenter's writes of the options file.
	std::unique_ptr<QSignalSpy> watchSaves(build::Presenter &presenter) const;
	// Runs what the presenter queued (the saver writes on the next turn of the event loop).
	static void settle();
};
