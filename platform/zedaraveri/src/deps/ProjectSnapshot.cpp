#include <zedaraveri/deps/ProjectSnapshot.h>

#include <zedaraveri/as/AssetManager.h>

#include <QFileInfo>

#include <algorithm>

namespace deps
{

QStringList ProjectSnapshot::cleanExtensions(const Orvanta::Vector<Orvanta::String> &extensions)
{
	QStringList result;
	for (const Orvanta::String &extension : extensions)
	{
		QString text = QString::fromUtf8(extension.get()).trimmed().toLower();
		if (text.startsWith(QLatin1String("*.")))
			text.remove(0, 2);
		else if (text.startsWith(QLatin1Char('.')))
			text.remove(0, 1);
		if (!text.isEmpty() && !result.contains(text))
			result.append(text);
	}
	return result;
}

ProjectSnapshot ProjectSnapshot::take(const as::AssetManager &manager,
	const Orvanta::Vector<Orvanta::String> &userTextExtensions, bool everyPlainFile)
{
	ProjectSnapshot snapshot;
	if (!manager.isInitialized())
		return snapshot;
	snapshot.root = manager.rootPath();
	snapshot.assets = manager.assets();
	snapshot.state = manager.getAssetStorageState();
	snapshot.everyPlainFile = everyPlainFile;

	const QStringList extensions = cleanExtensions(userTextExtensions);
	if (extensions.isEmpty() && !everyPlainFile)
		return snapshot;
	std::vector<as::FileInfo> texts;
	std::vector<as::FileInfo> others;
	manager.enumFiles([&](const as::FileInfo &info) {
		if (info.type != as::FileInfo::TYPE_FILE || info.isAsset())
			return;
		if (extensions.contains(QFileInfo(info.path).suffix().toLower()))
			texts.push_back(info);
		else if (everyPlainFile)
			others.push_back(info);
	});
	const auto byPath = [](std::vector<as::FileInfo> &files, Orvanta::Vector<as::FileInfo> &sorted) {
		std::sort(files.begin(), files.end(), [](const as::FileInfo &a, const as::FileInfo &b) { return a.path < b.path; });
		sorted.reserve(int(files.size()));
		for (as::FileInfo &info : files)
			sorted.append(std::move(info));
	};
	byPath(texts, snapshot.textFiles);
	byPath(others, snapshot.otherFiles);
	return snapshot;
}

} // namespace deps
