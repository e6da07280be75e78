#pragma once

#include <build_tool_core/pipeline/FilesCopier.h>

#include <Orvanta/HashSet.h>
#include <Orvanta/PackageOvk.h>
#include <Orvanta/String.h>
#include <Orvanta/Vector.h>

#include <QCoreApplication>
#include <QString>

namespace build
{

// Writes the collected files into the build's output folder. With packing on, the files under the
// data folder go into one archive, data/data.ovk, except those excluded by extension, file or
// folder (exact, case-sensitive), which are copied like every file outside the data folder.
//
// A file that cannot be read, copied or packed is logged and the others go on; the build then
// fails with one summary line. The archive is renamed into place only when every file made it:
// a failure, a full disk or a cancel leaves none. A target that is absolute or leaves the output
// folder is refused with a warning and skipped. Existing files are never replaced.
class CopyingHandler : public FilesCopier
{
	Q_DECLARE_TR_FUNCTIONS(CopyingHandler)

public:
	// output_path is absolute and ends with "/"; each target is appended to it.
	CopyingHandler(const QString &output_path, bool pack_enabled, Orvanta::Vector<Orvanta::String> exclude_extensions,
		Orvanta::Vector<Orvanta::String> exclude_dirs, Orvanta::Vector<Orvanta::String> exclude_files);
	~CopyingHandler() override;

	// The project's data folder as the targets name it, ending with "/" ("data/", the default).
	void set_data_folder(const QString &folder) { data_folder_ = folder; }
	// PackageOvk::COMPRESSION and zlib's level; builds pack without compression.
	void set_compression(int compression, int level = 0)
	{
		compression_ = compression;
		level_ = level;
	}

	bool copy(const FileList &list, core::ProgressListener *listener, PostOperationQueue *queue) override;

	// Whether packing leaves the target (relative to the output folder) out of the archive.
	bool is_copied_when_packing(const QString &target) const;

private:
	struct Run;

	bool make_folders(const FileList &files, const QString &first_folder) const;
	bool copy_files(const FileList &files, Run &run) const;
	bool pack_files(const FileList &files, Run &run) const;
	bool report(Run &run, const QString &description, const QString &target) const;
	bool finish(Run &run, bool completed) const;

	QString output_path_;
	bool pack_enabled_;
	Orvanta::HashSet<Orvanta::String> exclude_extensions_;
	Orvanta::HashSet<Orvanta::String> exclude_dirs_;
	Orvanta::HashSet<Orvanta::String> exclude_files_;
	QString data_folder_ = QStringLiteral("data/");
	int compression_ = Orvanta::PackageOvk::COMPRESSION_NONE;
	int level_ = 0;
};

} // namespace build
