#pragma once

#include "ThumbnailJob.h"

#include <Orvanta/Ptr.h>
#include <Orvanta/Texture.h>

// A material's thumbnail: the picture of a drawing recorded on the GUI thread (the material on a
// mesh), carried out here on the worker. Without a drawing only the cached picture can answer;
// drawingError then says why there is none.
class MaterialThumbnailJob : public ThumbnailJob
{
	Q_OBJECT

public:
	MaterialThumbnailJob(const Orvanta::OGUID &guid, Orvanta::Ptr<Orvanta::Texture> drawing,
		const QString &drawingError, const QString &cacheFile, int size);
	~MaterialThumbnailJob() override;

protected:
	bool render() override;

private:
	Orvanta::Ptr<Orvanta::Texture> drawing_;
	const QString drawingError_;
};
