#pragma once

#include <Orvanta/OGUID.h>

#include <QByteArray>
#include <QString>

#include <functional>

namespace as
{

class AssetManager;

// Writes a new asset file into a project folder and imports it: a free name is chosen ("name.ext",
// then "name_1.ext", ...), the file is written beside and renamed, and the asset manager imports it
// at once. The new asset becomes the editor's selection, so the browser can start renaming it.
class NewAssetWriter
{
public:
	// With a null manager every create fails with a logged reason.
	explicit NewAssetWriter(AssetManager *assets) : assets_(assets) {}

	// folder: absolute or relative to the data folder; it must be inside the data folder and exist.
	// The GUID of the new asset, or empty with errorString() set (nothing is left on disk then).
	Orvanta::OGUID create(const QString &folder, const QString &baseName, const QString &extension,
		const QByteArray &content, bool select = true);
	// The same with content made for the name finally chosen ("material_1" when "material" is taken).
	Orvanta::OGUID create(const QString &folder, const QString &baseName, const QString &extension,
		const std::function<QByteArray(const QString &name)> &content, bool select = true);
	// "guid://<40 hex>", the form references take inside the editor's files.
	static QString reference(const Orvanta::OGUID &guid);
	// "folder/baseName.extension" or the first free "folder/baseName_N.extension" (no dot for an
	// empty extension).
	static QString freeFilePath(const QString &folder, const QString &baseName, const QString &extension);
	QString errorString() const { return error_; }
	// The absolute folder for folder, or "" when it is not an existing folder inside the data folder.
	QString resolveFolder(const QString &folder) const;

private:
	AssetManager *assets_;
	QString error_;
};

} // namespace as
