#include "video_grabber/model/FrameFileNamer.h"

#include <zedaraveri/core/Paths.h>
#include <zedaraveri/fs/Paths.h>

#include <Orvanta/Log.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <climits>
#include <cstring>
#include <utility>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace
{

char lowerAscii(char c)
{
	return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// lower (already lower case) equals text of that length, ASCII letters in any case.
bool equalsIgnoringCase(const char *text, const QByteArray &lower)
{
	for (int i = 0; i < lower.size(); ++i)
		if (lowerAscii(text[i]) != lower[i])
			return false;
	return true;
}

// The frame names of a folder: the prefix, a middle part, '.' and one of the extensions, matched as
// the name filters "<prefix>*.<extension>" match them. Works on the raw names of the listing, so a
// folder of many files costs one pass without a string made per entry.
class FrameNames
{
public:
	FrameNames(const QString &prefix, const Orvanta::Vector<QString> &extensions)
		: prefix_(prefix.toUtf8().toLower())
	{
		for (const QString &extension : extensions)
		{
			const QByteArray lower = extension.toUtf8().toLower();
			if (std::find(extensions_.begin(), extensions_.end(), lower) == extensions_.end())
				extensions_.push_back(lower);
		}
	}

	// The middle part of a frame name (between the prefix and the last '.'); false for another name.
	bool middle(const char *name, size_t length, const char **begin, size_t *size) const
	{
		const size_t prefix = static_cast<size_t>(prefix_.size());
		if (length <= prefix || !equalsIgnoringCase(name, prefix_))
			return false;
		const char *dot = static_cast<const char *>(memrchr(name + prefix, '.', length - prefix));
		if (!dot)
			return false;
		const size_t extension = length - static_cast<size_t>(dot + 1 - name);
		for (const QByteArray &known : extensions_)
			if (static_cast<size_t>(known.size()) == extension && equalsIgnoringCase(dot + 1, known))
			{
				*begin = name + prefix;
				*size = static_cast<size_t>(dot - *begin);
				return true;
			}
		return false;
	}

private:
	QByteArray prefix_;
	std::vector<QByteArray> extensions_;
};

// The number a middle part writes as the grabber writes numbers (decimal, no sign, no leading zero);
// -1 for any other text. Only such a name is the file of that number.
long long exactNumber(const char *text, size_t size)
{
	if (size == 0 || size > 10 || (size > 1 && text[0] == '0'))
		return -1;
	long long value = 0;
	for (size_t i = 0; i < size; ++i)
	{
		if (text[i] < '0' || text[i] > '9')
			return -1;
		value = value * 10 + (text[i] - '0');
	}
	return value <= INT_MAX ? value : -1;
}

// The number a middle part reads as, as a decimal integer in any spelling ("05" is 5); -1 when it reads
// as none or as a negative one.
int readNumber(const char *text, size_t size)
{
	const long long exact = exactNumber(text, size);
	if (exact >= 0)
		return static_cast<int>(exact);
	bool ok = false;
	const int value = QString::fromUtf8(text, static_cast<int>(size)).toInt(&ok, 10);
	return ok && value >= 0 ? value : -1;
}

// Calls visit(directory, name, middle, middleSize) for every entry of the folder that has a frame
// name: entries of any kind, no recursion. False when the folder cannot be opened.
template <class Visit>
bool forEachFrameEntry(const QString &folder, const FrameNames &names, const Visit &visit)
{
	DIR *directory = ::opendir(QFile::encodeName(folder).constData());
	if (!directory)
		return false;
	while (const dirent *entry = ::readdir(directory))
	{
		const char *middle = nullptr;
		size_t middleSize = 0;
		if (names.middle(entry->d_name, std::strlen(entry->d_name), &middle, &middleSize))
			visit(directory, entry->d_name, middle, middleSize);
	}
	::closedir(directory);
	return true;
}

// The modification time of an entry; a dangling link has its own.
long long modificationTime(DIR *directory, const char *name)
{
	struct stat info;
	if (::fstatat(::dirfd(directory), name, &info, 0) != 0 &&
		::fstatat(::dirfd(directory), name, &info, AT_SYMLINK_NOFOLLOW) != 0)
		return LLONG_MIN;
	return static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec;
}

} // namespace

FrameFileNamer::FrameFileNamer(int maxNumber)
	// The extensions of the grabber's formats 0 to 7; the three DDS formats share theirs.
	: extensions_{QStringLiteral("tga"), QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("psd"),
		  QStringLiteral("exr"), QStringLiteral("dds"), QStringLiteral("dds"), QStringLiteral("dds")}
	, maxNumber_(std::max(maxNumber, 1))
{
}

void FrameFileNamer::setFolder(const QString &absoluteFolder, const QString &folder)
{
	absoluteFolder_ = absoluteFolder;
	folder_ = folder.isEmpty() ? QString() : QDir::cleanPath(folder);
	number_ = -1;
	// A new folder is looked at afresh: the circle of a full folder must not overwrite another's frames.
	overwrite_ = false;
}

QString FrameFileNamer::pattern()
{
	return QStringLiteral("%1%2.%3");
}

QString FrameFileNamer::fileName(const QString &extension) const
{
	return pattern().arg(prefix_, QString::number(number_), extension);
}

QString FrameFileNamer::filePath(const QString &extension) const
{
	return core::appendPath(absoluteFolder_, fileName(extension));
}

QStringList FrameFileNamer::name_filters(const QString &middle) const
{
	QStringList filters;
	filters.reserve(extensions_.size());
	for (const QString &extension : extensions_)
		filters.append(pattern().arg(prefix_, middle, extension));
	return filters;
}

bool FrameFileNamer::check_dir()
{
	if (overwrite_)
	{
		number_ = (number_ + 1) % maxNumber_;
		return true;
	}
	if (number_ != -1)
	{
		if (number_ >= maxNumber_)
			find_next_number();
		else
			probe();
		return true;
	}
	if (isRefused())
	{
		Orvanta::Log::error("VideoGrabber:: cannot create a file to save an image in this directory - %s\n",
			absoluteFolder_.toUtf8().constData());
		return false;
	}
	number_ = 0;
	probe();
	return true;
}

bool FrameFileNamer::isRefused() const
{
	if (absoluteFolder_.isEmpty())
		return true;
	// The editor's own notion of the data folder's mounts wins over what the system allows.
	if (core::isNestedPath(fs::getDataPath(), absoluteFolder_) && !fs::isWritable(absoluteFolder_))
		return true;
	const QFileInfo info(folder_);
	return folder_.isEmpty() || !info.exists() || !info.isDir() || !info.isWritable();
}

void FrameFileNamer::probe()
{
	// One listing answers all the probes, and the whole folder's numbers too in case all are taken:
	// a folder of many frames is read once per check instead of once per probe.
	const long long first = number_;
	bool taken[PROBE_COUNT] = {};
	Orvanta::Vector<int> numbers;
	forEachFrameEntry(folder_, FrameNames(prefix_, extensions_),
		[&](DIR *, const char *, const char *middle, size_t size) {
			const long long exact = exactNumber(middle, size);
			if (exact >= first && exact < first + PROBE_COUNT)
				taken[exact - first] = true;
			const int number = exact >= 0 ? static_cast<int>(exact) : readNumber(middle, size);
			if (number >= 0)
				numbers.append(number);
		});
	for (int i = 0; i < PROBE_COUNT; ++i)
	{
		if (!taken[i])
			return;
		++number_;
		if (number_ >= maxNumber_ || i == PROBE_COUNT - 1)
		{
			number_ = -1;
			chooseNumber(numbers);
			return;
		}
	}
}

void FrameFileNamer::find_next_number()
{
	number_ = -1;
	Orvanta::Vector<int> numbers;
	forEachFrameEntry(folder_, FrameNames(prefix_, extensions_),
		[&](DIR *, const char *, const char *middle, size_t size) {
			const int number = readNumber(middle, size);
			if (number >= 0)
				numbers.append(number);
		});
	chooseNumber(numbers);
}

void FrameFileNamer::chooseNumber(const Orvanta::Vector<int> &numbers)
{
	// The lowest unused number is at most the count of numbers, so only those below it need marking:
	// linear in the folder's size, where sorting the numbers would not be.
	std::vector<bool> used(static_cast<size_t>(numbers.size()) + 1, false);
	for (const int number : numbers)
		if (number < numbers.size())
			used[static_cast<size_t>(number)] = true;
	const long long candidate = std::find(used.begin(), used.end(), false) - used.begin();
	if (candidate <= maxNumber_ - 1)
	{
		number_ = static_cast<int>(candidate);
		overwrite_ = false;
		return;
	}
	// Only a folder holding every number gets here, so the dearer listing by time is rare.
	const int newest = collect_numbers().newest;
	number_ = newest >= 0 && newest < maxNumber_ ? static_cast<int>((static_cast<long long>(newest) + 1) % maxNumber_) : 0;
	overwrite_ = true;
}

FrameFileNamer::CollectedNumbers FrameFileNamer::collect_numbers() const
{
	std::vector<std::pair<long long, int>> timed;
	forEachFrameEntry(folder_, FrameNames(prefix_, extensions_),
		[&](DIR *directory, const char *name, const char *middle, size_t size) {
			const int number = readNumber(middle, size);
			if (number >= 0)
				timed.emplace_back(modificationTime(directory, name), number);
		});
	std::stable_sort(timed.begin(), timed.end(),
		[](const std::pair<long long, int> &a, const std::pair<long long, int> &b) { return a.first > b.first; });
	CollectedNumbers collected;
	collected.numbers.reserve(static_cast<int>(timed.size()));
	for (const auto &entry : timed)
		collected.numbers.append(entry.second);
	if (!collected.numbers.empty())
		collected.newest = collected.numbers.first();
	return collected;
}
