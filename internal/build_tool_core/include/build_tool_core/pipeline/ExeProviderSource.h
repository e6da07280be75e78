#pragma once

#include <build_tool_core/pipeline/FilesSource.h>

#include <QString>

namespace build
{

// A source that also provides the application's executable.
class ExeProviderSource : public FilesSource
{
public:
	~ExeProviderSource() override;
	bool collect(core::ProgressListener *listener, PostOperationQueue *queue, FileList &out) override = 0;
	// An .ico file for the executable; empty for none. A provider that cannot use one ignores it.
	virtual void set_icon_path(const QString &path) = 0;
	// The executable's target inside the build; empty until collect has run.
	virtual QString executable_path() const = 0;
};

} // namespace build
