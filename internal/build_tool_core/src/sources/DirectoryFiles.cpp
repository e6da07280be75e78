#include <build_tool_core/sources/DirectoryFiles.h>

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <set>
#include <utility>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace build
{

namespace
{

QString join(const QString &folder, const QString &name)
{
	return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

QString reason(int error)
{
	return QString::fromLocal8Bit(std::strerror(error));
}

// A name the copier can open again by its text: valid UTF-8 that Qt's file name coding gives back.
bool nameable(const QByteArray &raw)
{
	return QString::fromUtf8(raw).toUtf8() == raw && QFile::encodeName(QFile::decodeName(raw)) == raw;
}

// The name as it can be shown: printable ASCII kept, every other byte as \xNN.
QString escaped(const QByteArray &raw)
{
	QString text;
	for (const char c : raw)
	{
		const uchar byte = uchar(c);
		if (byte >= 0x20 && byte < 0x7f && byte != '\\')
			text += QLatin1Char(c);
		else
			text += QStringLiteral("\\x%1").arg(uint(byte), 2, 16, QLatin1Char('0'));
	}
	return text;
}

bool fail(const QString &message)
{
	qCritical().noquote() << message;
	return false;
}

// Lists folders as the editor's scan sees them: links followed, hidden entries left out, and each
// folder (by device and inode) once, so a link back to a parent cannot loop.
class FolderLister
{
public:
	FolderLister(int cut, QString target, bool recursive, FileList &files)
		: cut_(cut), target_(std::move(target)), recursive_(recursive), files_(files)
	{
	}

	bool run(const QString &root)
	{
		// Depth first, a folder's files before its sub-folders, in the file system's order.
		std::vector<QString> pending{root};
		while (!pending.empty())
		{
			const QString folder = std::move(pending.back());
			pending.pop_back();
			QStringList subfolders;
			if (!list(folder, subfolders))
				return false;
			for (auto it = subfolders.crbegin(); it != subfolders.crend(); ++it)
				pending.push_back(*it);
		}
		return true;
	}

private:
	bool list(const QString &folder, QStringList &subfolders)
	{
		DIR *dir = ::opendir(QFile::encodeName(folder).constData());
		if (!dir)
			return fail(QStringLiteral("[Build Tool] Can't read directory (%1): %2.").arg(folder, reason(errno)));
		const bool listed = list_open(dir, folder, subfolders);
		::closedir(dir);
		return listed;
	}

	bool list_open(DIR *dir, const QString &folder, QStringList &subfolders)
	{
		const int fd = ::dirfd(dir);
		struct stat folder_stat;
		if (::fstat(fd, &folder_stat) != 0)
			return fail(QStringLiteral("[Build Tool] Can't read directory (%1): %2.").arg(folder, reason(errno)));
		if (!visited_.insert({folder_stat.st_dev, folder_stat.st_ino}).second)
		{
			qWarning().noquote()
				<< QStringLiteral("[Build Tool] Directory (%1) was reached before through a symbolic link: its files are taken once.")
					   .arg(folder);
			return true;
		}
		for (;;)
		{
			errno = 0;
			const dirent *entry = ::readdir(dir);
			if (!entry)
				break;
			const QByteArray raw(entry->d_name);
			if (raw.startsWith('.'))
				continue;
			const bool ascii = std::all_of(raw.cbegin(), raw.cend(), [](char c) { return uchar(c) < 0x80; });
			if (!ascii && !nameable(raw))
			{
				return fail(QStringLiteral("[Build Tool] A file name is not valid UTF-8 (%1).")
								.arg(join(folder, escaped(raw))));
			}
			const QString path = join(folder, ascii ? QString::fromLatin1(raw) : QFile::decodeName(raw));
			struct stat st;
			if (::fstatat(fd, entry->d_name, &st, 0) != 0)
				return fail(QStringLiteral("[Build Tool] Can't read file (%1): %2.").arg(path, reason(errno)));
			if (S_ISDIR(st.st_mode))
			{
				if (recursive_)
					subfolders.append(path);
				continue;
			}
			// Devices, pipes and sockets are no content.
			if (!S_ISREG(st.st_mode))
				continue;
			if (::faccessat(fd, entry->d_name, R_OK, AT_EACCESS) != 0)
				return fail(QStringLiteral("[Build Tool] Can't read file (%1): %2.").arg(path, reason(errno)));
			files_.append({path, target_ + path.mid(cut_)});
		}
		if (errno != 0)
			return fail(QStringLiteral("[Build Tool] Can't read directory (%1): %2.").arg(folder, reason(errno)));
		return true;
	}

	const int cut_;
	const QString target_;
	const bool recursive_;
	FileList &files_;
	std::set<std::pair<dev_t, ino_t>> visited_;
};

} // namespace

bool add_directory_files(const QString &source_folder, const QString &target_folder, bool recursive, FileList &files)
{
	if (source_folder.isEmpty() || !QFileInfo(source_folder).isDir())
	{
		qInfo().noquote() << QStringLiteral("[Build Tool] Directory doesn't exist (") + source_folder
				+ QStringLiteral(").");
		return true;
	}
	// Targets are cut by the folder's length, so it must be in the form Qt gives absolute paths.
	QString src = QDir::cleanPath(QFileInfo(source_folder).absoluteFilePath());
	if (!src.endsWith(QLatin1Char('/')))
		src += QLatin1Char('/');
	// An empty target folder is the build's root, never "/".
	QString dst = target_folder;
	if (!dst.isEmpty() && !dst.endsWith(QLatin1Char('/')))
		dst += QLatin1Char('/');
	FolderLister lister(src.size(), dst, recursive, files);
	return lister.run(src);
}

QString unique_file_path(const QString &folder, const QString &prefix, const QString &suffix)
{
	const quint32 seconds = static_cast<quint32>(QDateTime::currentSecsSinceEpoch());
	quint32 n = (seconds * 1664525u + 1013904223u) & 0x7fffffffu;
	const QDir dir(folder);
	QString name = prefix + QString::number(n) + suffix;
	while (dir.exists(name))
	{
		n = (n + 1) & 0x7fffffffu;
		name = prefix + QString::number(n) + suffix;
	}
	return dir.absoluteFilePath(name);
}

} // namespace build
