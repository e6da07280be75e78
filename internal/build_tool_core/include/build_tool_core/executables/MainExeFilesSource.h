#pragma once

#include <build_tool_core/pipeline/ExeProviderSource.h>

#include <QString>

namespace build
{

// The application the user built natively (the options' application files), copied into the
// build's binaries folder under its own file name.
class MainExeFilesSource : public ExeProviderSource
{
public:
	// source: the executable on disk; target_dir: the binaries folder inside the build ("bin/").
	MainExeFilesSource(const QString &source, const QString &target_dir);
	~MainExeFilesSource() override;

	bool collect(core::ProgressListener *listener, PostOperationQueue *queue, FileList &out) override;
	// The executable is taken as it is: an icon has no place in it.
	void set_icon_path(const QString &path) override;
	QString executable_path() const override;

	QString source;
	QString target_dir;
	QString executable;
};

} // namespace build
