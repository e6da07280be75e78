#include <zedaraveri/UnderCursorCache.h>

#include <Orvanta/Log.h>
#include <Orvanta/Trace.h>
#include <Orvanta/World.h>

namespace
{

UnderCursorCache *current = nullptr;

} // namespace

UnderCursorCache::UnderCursorCache(QObject *parent)
	: QObject(parent)
{
	Orvanta::Trace::record("created UnderCursorCache");
}

UnderCursorCache::~UnderCursorCache()
{
	if (current == this)
		current = nullptr;
	Orvanta::Trace::record("destroyed UnderCursorCache");
}

UnderCursorCache *UnderCursorCache::create(QObject *parent)
{
	if (current)
	{
		Orvanta::Log::warning("UnderCursorCache: already created\n");
		return current;
	}
	current = new UnderCursorCache(parent);
	return current;
}

void UnderCursorCache::destroy()
{
	delete current;
}

UnderCursorCache *UnderCursorCache::instance()
{
	return current;
}

void UnderCursorCache::setNodeID(int id)
{
	if (id < 0)
		id = -1;
	if (id == node_id_)
		return;
	node_id_ = id;
	emit changed(id);
}

void UnderCursorCache::update()
{
	if (node_id_ >= 0 && !Orvanta::World::getNodeByID(node_id_))
		setNodeID(-1);
}
