#pragma once

#include <build_tool_core/CoreEnums.h>
#include <build_tool_core/pipeline/FilesSource.h>

#include <QCoreApplication>
#include <QString>

namespace build
{

// The engine library of one flavour (release, development or debug file name), which must exist.
class EngineFilesSource : public FilesSource
{
	Q_DECLARE_TR_FUNCTIONS(EngineFilesSource)

public:
	// Folders end with "/"; target_dir lies inside the build ("bin/").
	EngineFilesSource(System system, bool non_debug, Precision precision, const QString &source_dir,
		const QString &target_dir);
	~EngineFilesSource() override;

	bool collect(core::ProgressListener *listener, PostOperationQueue *queue, FileList &out) override;

private:
	QString source_dir_;
	QString target_dir_;
	System system_;
	Precision precision_;
	bool non_debug_;
};

} // namespace build
