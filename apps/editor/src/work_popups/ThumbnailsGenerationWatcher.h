#pragma once

#include "PollingWatcher.h"

#include <Orvanta/OGUID.h>

#include <QPointer>
#include <QString>

#include <functional>

class Thumbnails;

// Follows the thumbnails service (its waiting requests unless replaced): generationStarted(name)
// for every thumbnail made from its source, finished() when no request is left.
class ThumbnailsGenerationWatcher : public PollingWatcher
{
	Q_OBJECT

public:
	using NameFunction = std::function<QString(const Orvanta::OGUID &)>;

	// An empty name function is refused (a soft assertion): the GUID's text names the asset instead.
	ThumbnailsGenerationWatcher(NameFunction name, Thumbnails *thumbnails, QObject *parent = nullptr);

signals:
	void generationStarted(const QString &name);

private:
	void onGenerationStarted(const Orvanta::OGUID &guid);

	NameFunction name_;
	QPointer<Thumbnails> thumbnails_;
};
