#pragma once

#include <zedaraveri/as/GuidHash.h>

#include <Orvanta/OGUID.h>

#include <QIcon>
#include <QObject>
#include <QHash>
#include <QString>

class Thumbnails;

// Icons of assets for the asset views of the tools: the thumbnail service's picture of an asset when
// there is one, else the icon of its type. Not ready before init().
class ThumbnailProvider : public QObject
{
	Q_OBJECT

public:
	explicit ThumbnailProvider(QObject *parent = nullptr);

	void init(Thumbnails *thumbnails);
	bool isInitialized() const { return thumbnails_ != nullptr; }
	QIcon icon(const Orvanta::OGUID &guid) const;
	// Answers at once: the picture when it is ready, else the icon of the asset's type (a null icon
	// for an unknown GUID or before init). When the picture is still to be made, updateThumbnail
	// follows with it once it is, or updateFailed when it cannot be made.
	QIcon requestIcon(const Orvanta::OGUID &guid);
	// The same for a material asset, whose picture is the material drawn on the mesh of that engine
	// path; any other asset, and a material the engine cannot find, is answered as by requestIcon.
	QIcon requestMaterialCustomIcon(const Orvanta::OGUID &guid, const char *mesh_path);
	// The icon of a kind of file by its extension (lower case, no dot); a null icon before init.
	QIcon getTypedIcon(const QString &extension) const;

Q_SIGNALS:
	void iconChanged(const Orvanta::OGUID &guid);
	void updateThumbnail(const Orvanta::OGUID &guid, const QIcon &icon);
	void updateFailed(const Orvanta::OGUID &guid);
	// Asked before a picture is made for a request: a view answers whether it shows the asset now
	// (visible) and sets handled when it knows the asset. A picture is made only for an asset that
	// some view shows, or that no view knows; the others get it when they are asked again.
	void filter(bool &visible, bool &handled, const Orvanta::OGUID &guid) const;

private:
	QIcon requestPicture(const Orvanta::OGUID &guid, const QString &meshPath);
	// The icon to show now; *coming tells whether a picture was requested and will be announced.
	QIcon lookUp(const Orvanta::OGUID &guid, const QString &meshPath, bool *coming) const;
	// Answers a pending request again after the service reported on it.
	void answerPending(const Orvanta::OGUID &guid);
	void failPending(const Orvanta::OGUID &guid);

	Thumbnails *thumbnails_ = nullptr;
	// Requests answered with the type icon whose picture is still to be announced, with the mesh a
	// material is drawn on ("" for other assets).
	QHash<Orvanta::OGUID, QString> pending_;
};
