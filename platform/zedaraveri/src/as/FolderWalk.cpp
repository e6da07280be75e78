#include "FolderWalk.h"

#include <zedaraveri/as/AssetPaths.h>
#include <zedaraveri/as/AssetType.h>

#include <QFile>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace as
{

namespace
{

struct FolderId
{
	dev_t device;
	ino_t inode;
	bool operator==(const FolderId &other) const { return device == other.device && inode == other.inode; }
};

struct FolderIdHash
{
	size_t operator()(const FolderId &id) const { return std::hash<unsigned long long>()(id.inode) ^ (id.device << 1); }
};

bool isValidUtf8(const std::string &text)
{
	const auto *s = reinterpret_cast<const unsigned char *>(text.data());
	const size_t n = text.size();
	for (size_t i = 0; i < n;)
	{
		const unsigned char c = s[i];
		size_t length;
		unsigned int codePoint;
		if (c < 0x80)
		{
			++i;
			continue;
		}
		if ((c & 0xe0) == 0xc0)
		{
			length = 2;
			codePoint = c & 0x1f;
		}
		else if ((c & 0xf0) == 0xe0)
		{
			length = 3;
			codePoint = c & 0x0f;
		}
		else if ((c & 0xf8) == 0xf0)
		{
			length = 4;
			codePoint = c & 0x07;
		}
		else
			return false;
		if (i + length > n)
			return false;
		for (size_t k = 1; k < length; ++k)
		{
			if ((s[i + k] & 0xc0) != 0x80)
				return false;
			codePoint = (codePoint << 6) | (s[i + k] & 0x3f);
		}
		// Overlong forms, surrogates and values past U+10FFFF are not UTF-8 either.
		static const unsigned int minimum[5] = {0, 0, 0x80, 0x800, 0x10000};
		if (codePoint < minimum[length] || codePoint > 0x10ffff || (codePoint >= 0xd800 && codePoint <= 0xdfff))
			return false;
		i += length;
	}
	return true;
}

// The name as it can be shown: printable ASCII kept, every other byte as \xNN.
QString escapedName(const std::string &bytes)
{
	QString text;
	for (unsigned char c : bytes)
	{
		if (c >= 0x20 && c < 0x7f && c != '\\')
			text += QLatin1Char(char(c));
		else
			text += QStringLiteral("\\x%1").arg(uint(c), 2, 16, QLatin1Char('0'));
	}
	return text;
}

bool isWritable(const struct stat &st)
{
	static const uid_t user = ::geteuid();
	static const gid_t group = ::getegid();
	if (user == 0)
		return true;
	if (st.st_uid == user)
		return (st.st_mode & S_IWUSR) != 0;
	if (st.st_gid == group)
		return (st.st_mode & S_IWGRP) != 0;
	return (st.st_mode & S_IWOTH) != 0;
}

FileStamp stampOf(const struct stat &st)
{
	FileStamp stamp;
	stamp.size = qint64(st.st_size);
	stamp.mtimeNs = qint64(st.st_mtim.tv_sec) * 1000000000LL + qint64(st.st_mtim.tv_nsec);
	return stamp;
}

QString joinRelative(const QString &folder, const QString &name)
{
	return folder.isEmpty() ? name : folder + QLatin1Char('/') + name;
}

struct LocalFile
{
	std::string name;
	struct stat st;
	bool link;
};

// The canonical path, links resolved; "" when it cannot be resolved.
std::string realPath(const std::string &path)
{
	char *resolved = ::realpath(path.c_str(), nullptr);
	if (!resolved)
		return std::string();
	std::string text(resolved);
	::free(resolved);
	return text;
}

// typeFromRelativePath of a file outside "configs/" depends on its extension alone: once per extension.
AssetType typeOfName(const std::string &name, std::unordered_map<std::string, AssetType> &typeByExtension)
{
	const size_t dot = name.rfind('.');
	if (dot == std::string::npos || dot == 0)
		return ASSET_TYPE_UNKNOWN;
	const std::string extension = name.substr(dot + 1);
	const auto known = typeByExtension.find(extension);
	if (known != typeByExtension.end())
		return known->second;
	const AssetType type = typeFromRelativePath(QStringLiteral("x.") + QString::fromUtf8(extension.c_str()));
	typeByExtension.emplace(extension, type);
	return type;
}

bool isInside(const std::string &real, const std::string &folder)
{
	return !real.empty() && real.compare(0, folder.size(), folder) == 0;
}

} // namespace

FolderWalk::Result FolderWalk::run(const QString &root, const std::function<bool()> &cancelled)
{
	Result result;
	struct Pending
	{
		std::string absolute;
		QString relative;
		bool throughLink; // below a linked folder: may lie anywhere
	};
	std::vector<Pending> stack{{QFile::encodeName(root).toStdString(), QString(), false}};
	std::unordered_set<FolderId, FolderIdHash> visited;
	std::vector<LocalFile> files;
	// The asset type of each extension met, as typeFromRelativePath gives it outside "configs/".
	std::unordered_map<std::string, AssetType> typeByExtension;
	// A symbolic link may bring in a file from anywhere; a plain file from outside would be carried
	// into builds as the project's own, so it is left out.
	std::string realRoot = realPath(QFile::encodeName(root).toStdString());
	if (!realRoot.empty() && realRoot.back() != '/')
		realRoot += '/';
	QStringList outside;
	while (!stack.empty())
	{
		if (cancelled && cancelled())
		{
			result.cancelled = true;
			return result;
		}
		const Pending folder = std::move(stack.back());
		stack.pop_back();
		const QString folderPath = root + folder.relative;
		DIR *dir = ::opendir(folder.absolute.c_str());
		if (!dir)
		{
			const QString reason = QString::fromLocal8Bit(std::strerror(errno));
			if (folder.relative.isEmpty())
			{
				result.ok = false;
				result.error = reason;
				return result;
			}
			result.problems.append({ScanProblem::UNREADABLE, folderPath,
				QStringLiteral("[Asset Manager] Cannot read folder %1: %2").arg(folderPath, reason)});
			continue;
		}
		const int fd = ::dirfd(dir);
		struct stat folderStat;
		if (::fstat(fd, &folderStat) != 0 || !visited.insert({folderStat.st_dev, folderStat.st_ino}).second)
		{
			// A symbolic link back to a folder already walked: once is enough, and a loop never ends.
			result.problems.append({ScanProblem::SYMLINK_LOOP, folderPath,
				QStringLiteral("[Asset Manager] Folder %1 was reached before through a symbolic link: it is scanned once.")
					.arg(folderPath)});
			::closedir(dir);
			continue;
		}
		result.folders.append({folder.relative, ::access(folder.absolute.c_str(), W_OK) == 0});

		files.clear();
		while (dirent *entry = ::readdir(dir))
		{
			std::string name(entry->d_name);
			if (name.empty() || name[0] == '.')
				continue;
			if (!isValidUtf8(name))
			{
				const QString shown = folderPath + (folder.relative.isEmpty() ? QString() : QStringLiteral("/"))
					+ escapedName(name);
				result.problems.append({ScanProblem::BAD_NAME, shown,
					QStringLiteral("[Asset Manager] Skipped a file name that is not valid UTF-8: %1").arg(shown)});
				continue;
			}
			struct stat st;
			bool isFolder = entry->d_type == DT_DIR;
			bool link = entry->d_type == DT_LNK;
			if (entry->d_type == DT_UNKNOWN && ::fstatat(fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0)
				link = S_ISLNK(st.st_mode);
			if (!isFolder)
			{
				if (::fstatat(fd, entry->d_name, &st, 0) != 0)
				{
					const QString path = root + joinRelative(folder.relative, QString::fromUtf8(name.c_str()));
					const QString reason = QString::fromLocal8Bit(std::strerror(errno));
					result.problems.append({ScanProblem::UNREADABLE, path,
						QStringLiteral("[Asset Manager] Cannot read file %1: %2").arg(path, reason)});
					continue;
				}
				isFolder = S_ISDIR(st.st_mode);
				if (!isFolder && !S_ISREG(st.st_mode))
					continue;
			}
			if (isFolder)
			{
				stack.push_back({folder.absolute + (folder.absolute.back() == '/' ? "" : "/") + name,
					joinRelative(folder.relative, QString::fromUtf8(name.c_str())), folder.throughLink || link});
				continue;
			}
			files.push_back({std::move(name), st, link});
		}
		::closedir(dir);
		// Sorted by name, a file's sidecar and a sidecar's file are found by bisection.
		std::sort(files.begin(), files.end(), [](const LocalFile &a, const LocalFile &b) { return a.name < b.name; });
		const auto findFile = [&files](const std::string &name) -> const LocalFile * {
			const auto it = std::lower_bound(files.begin(), files.end(), name,
				[](const LocalFile &file, const std::string &wanted) { return file.name < wanted; });
			return it != files.end() && it->name == name ? &*it : nullptr;
		};
		const bool inConfigs = folder.relative == QLatin1String("configs") || folder.relative.startsWith(QLatin1String("configs/"));
		// Reached through a linked folder, every file here may lie outside; resolving only those keeps
		// the scan of a project without links at one realpath.
		const bool folderInside =
			!folder.throughLink || realRoot.empty() || isInside(realPath(folder.absolute) + "/", realRoot);

		const bool folderWritable = result.folders.last().writable;
		for (const LocalFile &file : files)
		{
			const size_t nameSize = file.name.size();
			if (nameSize > 5 && file.name.compare(nameSize - 5, 5, ".meta") == 0)
			{
				if (!findFile(file.name.substr(0, nameSize - 5)))
				{
					const QString path = root + joinRelative(folder.relative, QString::fromUtf8(file.name.c_str()));
					result.problems.append({ScanProblem::ORPHAN_SIDECAR, path,
						QStringLiteral("[Asset Manager] Asset sidecar %1 has no asset file: it is kept.").arg(path)});
				}
				continue;
			}
			File record;
			record.relativePath = joinRelative(folder.relative, QString::fromUtf8(file.name.c_str()));
			record.stamp = stampOf(file.st);
			record.writable = isWritable(file.st);
			record.folderWritable = folderWritable;
			record.type = inConfigs ? typeFromRelativePath(record.relativePath) : typeOfName(file.name, typeByExtension);
			if (record.type == ASSET_TYPE_UNKNOWN)
			{
				if (!realRoot.empty() && !(file.link ? isInside(realPath(folder.absolute + "/" + file.name), realRoot) : folderInside))
				{
					outside.append(root + record.relativePath);
					continue;
				}
				result.plainFiles.append(record);
				continue;
			}
			if (const LocalFile *sidecar = findFile(file.name + ".meta"))
			{
				record.hasSidecar = true;
				record.sidecar = stampOf(sidecar->st);
			}
			result.assetFiles.append(record);
		}
	}
	outside.sort();
	if (!outside.isEmpty())
		result.problems.append({ScanProblem::OUTSIDE_DATA, root,
			QStringLiteral("[Asset Manager] Left out files that lie outside the data folder (symbolic links): %1")
				.arg(outside.join(QStringLiteral(", ")))});
	return result;
}

QHash<Orvanta::OGUID, QString> FolderWalk::listRuntimes(const QString &root)
{
	QHash<Orvanta::OGUID, QString> runtimes;
	const std::string base = QFile::encodeName(root + RUNTIMES_FOLDER).toStdString();
	DIR *top = ::opendir(base.c_str());
	if (!top)
		return runtimes;
	while (dirent *bucket = ::readdir(top))
	{
		if (bucket->d_name[0] == '.' || (bucket->d_type != DT_DIR && bucket->d_type != DT_UNKNOWN))
			continue;
		DIR *dir = ::opendir((base + "/" + bucket->d_name).c_str());
		if (!dir)
			continue;
		while (dirent *entry = ::readdir(dir))
		{
			const std::string name(entry->d_name);
			if (name.size() < 40 || name[0] == '.' || (name.size() > 5 && name.compare(name.size() - 5, 5, ".meta") == 0))
				continue;
			const QString text = QString::fromUtf8(name.c_str());
			const Orvanta::OGUID guid = runtimeGuidFromFileName(text);
			if (!guid.isEmpty())
				runtimes.insert(guid, text);
		}
		::closedir(dir);
	}
	::closedir(top);
	return runtimes;
}

} // namespace as
