#pragma once

#include <QString>

// The engine's node types by name and number, for the editor's generic parameter views; filled by
// init() and emptied by shutdown().
class ReflectedType
{
public:
	static void init();
	static void shutdown();
	static bool isInitialized();

	// -1 for an unknown name, or before init().
	static int getTypeID(const QString &name);
	// "" for an unknown type, or before init().
	static QString getTypeName(int type);
};
