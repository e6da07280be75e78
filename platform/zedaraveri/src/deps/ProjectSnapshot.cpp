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
	const Orvanta::Vector<Orvanta::String> &userTextExtensions)
{
	ProjectSnapshot snapshot;
	if (!manager.isInitialized())
		return snapshot;
	snapshot.root = manager.rootPath();
	snapshot.assets = manager.assets();
	snapshot.state = manager.getAssetStorageState();

	const QStringList extensions = cleanExtensions(userTextExtensions);
	if (!extensions.isEmpty())
	{
		std::vector<as::FileInfo> texts;
		manager.enumFiles([&](const as::FileInfo &info) {
			if (info.type == as::FileInfo::TYPE_FILE && !info.isAsset()
				&& extensions.contains(QFileInfo(info.path).suffix().toLower()))
				texts.push_back(info);
		});
		std::sort(texts.begin(), texts.end(), [](const as::FileInfo &a, const as::FileInfo &b) { return a.path < b.path; });
		snapshot.textFiles.reserve(int(texts.size()));
		for (as::FileInfo &info : texts)
			snapshot.textFiles.append(std::move(info));
	}
	return snapshot;
}

} // namespace deps
