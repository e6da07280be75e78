#pragma once

#include <Orvanta/OGUID.h>

#include <QIcon>
#include <QObject>

class Thumbnails;

// Icons for the materials window: the thumbnail service's picture of a material asset when there
// is one, else an empty icon. Not ready before init().
class ThumbnailProvider : public QObject
{
	Q_OBJECT

public:
	explicit ThumbnailProvider(QObject *parent = nullptr);

	void init(Thumbnails *thumbnails);
	bool isInitialized() const { return thumbnails_ != nullptr; }
	QIcon icon(const Orvanta::OGUID &guid) const;

Q_SIGNALS:
	void iconChanged(const Orvanta::OGUID &guid);

private:
	Thumbnails *thumbnails_ = nullptr;
};
