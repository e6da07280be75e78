#pragma once

#include "TempFolder.h"

#include <zedaraveri/as/AssetManager.h>

#include <QColor>
#include <QString>

#include <memory>

namespace as
{
class FileReader;
}

// A data folder in a temporary folder, with helpers to put files in it and to run an asset manager
// over it.
class TestProject
{
public:
	TestProject();

	// The data folder, ending with '/'.
	QString root() const { return root_; }
	QString path(const QString &relative) const { return root_ + relative; }
	QString write(const QString &relative, const QByteArray &content) const;
	QString writePng(const QString &relative, int width, int height, const QColor &color) const;
	QByteArray read(const QString &relative) const;
	bool exists(const QString &relative) const;

	// A manager over the data folder whose first scan has been applied (initialized() arrived).
	std::unique_ptr<as::AssetManager> open(std::shared_ptr<const as::FileReader> reader = nullptr,
		as::FileSystemInterface *fileSystem = nullptr) const;

private:
	TempFolder folder_;
	QString root_;
};

// Starts the manager on root and waits for initialized(); false when it did not arrive.
bool initAndWait(as::AssetManager &manager, const QString &root);
