#include "ThumbnailsGenerationWatcher.h"

#include <zedaraveri/Thumbnails.h>
#include <zedaraveri/core/Assert.h>

ThumbnailsGenerationWatcher::ThumbnailsGenerationWatcher(NameFunction name, Thumbnails *thumbnails, QObject *parent)
	: PollingWatcher([this] { return thumbnails_ ? thumbnails_->requestsCount() : 0; }, parent)
	, name_(std::move(name))
	, thumbnails_(thumbnails)
{
	// Called from a slot, an empty function would throw where Qt cannot carry an exception.
	ZV_SOFT_ASSERT(name_, name_ = [](const Orvanta::OGUID &guid) { return QString::fromLatin1(guid.makeString().get()); });
	if (thumbnails)
		connect(thumbnails, &Thumbnails::generationStarted, this, &ThumbnailsGenerationWatcher::onGenerationStarted);
}

void ThumbnailsGenerationWatcher::onGenerationStarted(const Orvanta::OGUID &guid)
{
	begin();
	emit generationStarted(name_(guid));
}
