#pragma once

#include <QByteArray>
#include <QString>

namespace OrvantaEditor
{

// What a create-menu entry needs to know when it runs: the folder the menu was opened on
// (absolute, '/'-separated, no trailing '/').
class AssetCreateMenuContext
{
public:
	explicit AssetCreateMenuContext(QString folder) : folder_(std::move(folder)) {}

	const QString &folder() const { return folder_; }
	QByteArray folderUtf8() const { return folder_.toUtf8(); }

private:
	QString folder_;
};

} // namespace OrvantaEditor
