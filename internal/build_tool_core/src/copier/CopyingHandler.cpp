#include <build_tool_core/copier/CopyingHandler.h>

#include <build_tool_core/TargetPath.h>
#include <build_tool_core/copier/FileCopy.h>
#include <build_tool_core/copier/PackOrder.h>

#include "OrderedWorkers.h"

#include <zedaraveri/core/ProgressListener.h>

#include <Orvanta/RegularFile.h>

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace build
{

namespace
{

const char *ARCHIVE_NAME = "data.ovk";
const size_t READ_BUFFER = 1u << 20;
// Between two looks at the cancel button while a large file is packed (in reads of READ_BUFFER).
const int READS_PER_CANCEL_CHECK = 32;
// Files handed out beyond the one the copy waits for; enough to keep every copying thread busy.
const int COPIES_AHEAD = 16;

// More than a few copies at once gain nothing on one disk and compete with the editor.
int copy_threads()
{
	return qBound(1, QThread::idealThreadCount(), 4);
}

Orvanta::HashSet<Orvanta::String> to_set(const Orvanta::Vector<Orvanta::String> &values)
{
	Orvanta::HashSet<Orvanta::String> set;
	for (const Orvanta::String &value : values)
		set.append(value);
	return set;
}

bool contains(const Orvanta::HashSet<Orvanta::String> &set, const QString &value)
{
	return set.contains(Orvanta::String(value.toUtf8().toStdString()));
}

// The folder above a relative path, with its trailing "/": "a/b/c" and "a/b/" give "a/" and "a/b/"
// in turn; "" above the top, so every call is strictly shorter.
QString parent_folder(const QString &path)
{
	QString trimmed = path;
	if (trimmed.endsWith(QLatin1Char('/')))
		trimmed.chop(1);
	return trimmed.left(trimmed.lastIndexOf(QLatin1Char('/')) + 1);
}

QString system_error(int code)
{
	return QString::fromLocal8Bit(std::strerror(code));
}

} // namespace

struct CopyingHandler::Run
{
	core::ProgressListener *listener = nullptr;
	int total = 0;
	int counter = 0;
	int failures = 0;
	bool cancelled = false;
	Orvanta::Ptr<Orvanta::PackageOvk> archive;
	QString archive_path;
};

CopyingHandler::CopyingHandler(const QString &output_path, bool pack_enabled,
	Orvanta::Vector<Orvanta::String> exclude_extensions, Orvanta::Vector<Orvanta::String> exclude_dirs,
	Orvanta::Vector<Orvanta::String> exclude_files)
	: output_path_(output_path)
	, pack_enabled_(pack_enabled)
	, exclude_extensions_(to_set(exclude_extensions))
	, exclude_dirs_(to_set(exclude_dirs))
	, exclude_files_(to_set(exclude_files))
{
}

CopyingHandler::~CopyingHandler() = default;

bool CopyingHandler::is_copied_when_packing(const QString &target) const
{
	if (!target.startsWith(data_folder_))
		return true;
	if (contains(exclude_extensions_, file_extension(target)))
		return true;
	const QString rel = target.mid(data_folder_.size());
	if (contains(exclude_files_, rel))
		return true;
	for (QString folder = parent_folder(rel); !folder.isEmpty(); folder = parent_folder(folder))
		if (contains(exclude_dirs_, folder))
			return true;
	return false;
}

bool CopyingHandler::copy(const FileList &list, core::ProgressListener *listener, PostOperationQueue *)
{
	Run run;
	run.listener = listener;
	run.total = list.size();
	FileList to_copy;
	FileList to_pack;
	for (const FileEntry &entry : list)
	{
		if (!is_safe_target(entry.target))
		{
			qWarning().noquote() << tr("[Build Tool] Target (%1) of the file (%2) leaves the build folder; the file is "
									   "skipped.")
										.arg(entry.target, entry.source);
			run.counter++;
		}
		else if (pack_enabled_ && !is_copied_when_packing(entry.target))
			to_pack.append(entry);
		else
			to_copy.append(entry);
	}

	if (!to_copy.isEmpty())
	{
		if (!make_folders(to_copy, QString()))
			return false;
		if (!copy_files(to_copy, run))
			return finish(run, false);
	}
	if (to_pack.isEmpty())
		return finish(run, true);

	if (!make_folders({}, data_folder_))
		return false;
	run.archive_path = output_path_ + data_folder_ + QLatin1String(ARCHIVE_NAME);
	run.archive = Orvanta::PackageOvk::create(compression_, level_);
	// Like every other file of the build it is not forced to the disk: a build is made again rather
	// than recovered, and an archive a power cut damaged fails its CRCs instead of reading wrong.
	run.archive->setSyncOnClose(false);
	if (!run.archive->createPackage(QFile::encodeName(run.archive_path).constData()))
	{
		qCritical().noquote() << tr("[Build Tool] Can't write package (%1): %2.")
									 .arg(run.archive_path, QString::fromUtf8(run.archive->getError().get()));
		return false;
	}
	return finish(run, pack_files(order_for_packing(to_pack), run));
}

bool CopyingHandler::make_folders(const FileList &files, const QString &first_folder) const
{
	QStringList folders;
	QSet<QString> seen;
	if (!first_folder.isEmpty())
		folders << first_folder;
	for (const FileEntry &entry : files)
	{
		const int slash = entry.target.lastIndexOf(QLatin1Char('/'));
		if (slash < 0)
			continue;
		const QString folder = entry.target.left(slash + 1);
		if (!seen.contains(folder))
		{
			seen.insert(folder);
			folders << folder;
		}
	}
	const QDir output(output_path_);
	for (const QString &folder : folders)
	{
		if (!output.mkpath(folder))
		{
			qCritical().noquote() << tr("[Build Tool] Can't create directory (%1).").arg(output_path_ + folder);
			return false;
		}
	}
	return true;
}

bool CopyingHandler::report(Run &run, const QString &description, const QString &target) const
{
	run.listener->setDescription(description.arg(output_path_ + target));
	run.counter++;
	if (!run.listener->setValue(run.total, run.counter))
		run.cancelled = true;
	return !run.cancelled;
}

bool CopyingHandler::copy_files(const FileList &files, Run &run) const
{
	// A few files copied side by side: one copy at a time leaves the disk and the kernel's copy
	// mostly idle on the small files a build is made of. The progress, the cancel and the log stay
	// in the list's order: a file is reported when it is handed out, and its failure logged when
	// its turn comes.
	struct Outcome
	{
		bool copied = false;
		QString reason;
	};
	std::vector<Outcome> outcomes(size_t(files.size()));
	OrderedWorkers workers(files.size(), copy_threads(), [&](int item, const std::atomic<bool> &stop) {
		const FileEntry &entry = files.at(item);
		Outcome &outcome = outcomes[size_t(item)];
		outcome.copied = copy_new_file(entry.source, output_path_ + entry.target, &outcome.reason, [&stop] { return stop.load(); });
	});
	const auto keep_waiting = [&run] { return !run.listener->isInterrupted(); };
	int handed_out = 0;
	for (int item = 0; item < files.size(); ++item)
	{
		for (; handed_out < files.size() && handed_out < item + COPIES_AHEAD; ++handed_out)
		{
			if (!report(run, tr("Copying - (%1)"), files.at(handed_out).target))
				return false;
			if (!keep_waiting())
			{
				run.cancelled = true;
				return false;
			}
			workers.release(handed_out + 1);
		}
		if (!workers.wait_for(item, keep_waiting))
		{
			run.cancelled = true;
			return false;
		}
		const Outcome &outcome = outcomes[size_t(item)];
		if (outcome.copied)
			continue;
		qWarning().noquote() << tr("[Build Tool] Can't copy file from (%1) to (%2).")
									.arg(files.at(item).source, output_path_ + files.at(item).target)
							 << outcome.reason;
		run.failures++;
	}
	return true;
}

bool CopyingHandler::pack_files(const FileList &files, Run &run) const
{
	Orvanta::PackageOvk &archive = *run.archive;
	const auto archive_broken = [&] {
		qCritical().noquote() << tr("[Build Tool] Can't write package (%1): %2.")
									 .arg(run.archive_path, QString::fromUtf8(archive.getError().get()));
		return false;
	};
	std::vector<char> buffer(READ_BUFFER);
	for (const FileEntry &entry : files)
	{
		if (!report(run, tr("Packing - (%1)"), entry.target))
			return false;
		Orvanta::String refusal;
		const int fd = Orvanta::openRegularFile(QFile::encodeName(entry.source).constData(), O_RDONLY, &refusal);
		if (fd < 0)
		{
			qWarning().noquote() << tr("[Build Tool] Can't open %1 file.").arg(entry.source)
								 << QString::fromLocal8Bit(refusal.get());
			run.failures++;
			continue;
		}
		const QByteArray name = entry.target.mid(data_folder_.size()).toUtf8();
		if (!archive.beginFile(name.constData()))
		{
			::close(fd);
			if (archive.isFailed())
				return archive_broken();
			qWarning().noquote() << tr("[Build Tool] Can't pack file (%1) to package (%2).").arg(entry.target, run.archive_path)
								 << QString::fromUtf8(archive.getError().get());
			run.failures++;
			continue;
		}
		// Streamed in chunks, so a file of any size needs no more memory than the buffer.
		int read_error = 0;
		for (int reads = 1;; reads++)
		{
			const ssize_t got = ::read(fd, buffer.data(), buffer.size());
			if (got < 0 && errno == EINTR)
				continue;
			if (got <= 0)
			{
				read_error = got < 0 ? errno : 0;
				break;
			}
			if (!archive.appendFile(buffer.data(), static_cast<size_t>(got)))
			{
				::close(fd);
				return archive_broken();
			}
			if (reads % READS_PER_CANCEL_CHECK == 0 && run.listener->isInterrupted())
			{
				::close(fd);
				run.cancelled = true;
				return false;
			}
		}
		::close(fd);
		if (read_error != 0)
		{
			archive.cancelFile();
			if (archive.isFailed())
				return archive_broken();
			qWarning().noquote() << tr("[Build Tool] Can't read %1 file.").arg(entry.source) << system_error(read_error);
			run.failures++;
			continue;
		}
		if (!archive.endFile())
			return archive_broken();
	}
	return true;
}

bool CopyingHandler::finish(Run &run, bool completed) const
{
	if (!completed || run.cancelled)
	{
		if (run.archive)
			run.archive->discard();
		return false;
	}
	if (run.failures > 0)
	{
		if (run.archive)
			run.archive->discard();
		qCritical().noquote() << tr("[Build Tool] %1 file(s) could not be written to the build.").arg(run.failures);
		return false;
	}
	if (run.archive && !run.archive->close())
	{
		qCritical().noquote() << tr("[Build Tool] Can't write package (%1): %2.")
									 .arg(run.archive_path, QString::fromUtf8(run.archive->getError().get()));
		return false;
	}
	return true;
}

} // namespace build
