#pragma once

#include <build_tool_core/CoreEnums.h>
#include <build_tool_core/pipeline/FilesSource.h>

#include <QCoreApplication>
#include <QString>

namespace build
{

// The sound library ("libopenal.so", "openal32.dll"), which every build needs.
class SoundFilesSource : public FilesSource
{
	Q_DECLARE_TR_FUNCTIONS(SoundFilesSource)

public:
	SoundFilesSource(System system, const QString &source_dir, const QString &target_dir);
	~SoundFilesSource() override;

	bool collect(core::ProgressListener *listener, PostOperationQueue *queue, FileList &out) override;

	// The library's file name for the system; empty for an unknown one.
	static QString library_name(System system);

private:
	QString source_dir_;
	QString target_dir_;
	System system_;
};

} // namespace build
