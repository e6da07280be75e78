#pragma once

#include <build_tool_core/UserOptions.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

namespace build
{

// The mapping between the build options and the JSON object of the options file.
class Options
{
public:
	// Every saved option; strings, GUIDs and launcher parameters only when they are not empty.
	static QJsonObject serialize(const UserOptions &options);
	// Reads every key into the options, straight into the members (no dirty event). A value that is
	// missing, of the wrong type or out of its range takes its fallback; all but a missing one are
	// logged. An empty object is refused with a warning and changes nothing.
	static bool deserialize(UserOptions &options, const QJsonObject &object);

	// "%1;%2;%3;%4": width, height, aspect width, aspect height.
	static QString write_resolution(const Resolution &resolution);
	// The string form; anything but four ";"-separated numbers gives an invalid resolution.
	static Resolution read_resolution(const QString &text);

private:
	static void read_fields(UserOptions &options, const QJsonObject &object);
	static void write_string(QJsonObject &object, const char *key, const QString &value);
};

} // namespace build
