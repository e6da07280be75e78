#include <zedaraveri/viewport/ViewportsOverlays.h>

#include <zedaraveri/viewport/ViewportWindowScene.h>

#include <QEvent>

namespace
{
const int margin = 10;
} // namespace

struct ViewportsOverlays::Entry
{
	// The key stays comparable after the viewport is gone; the guard says whether it is.
	ViewportWindowScene *key = nullptr;
	QPointer<ViewportWindowScene> viewport;
	QVector<QPair<QPointer<QWidget>, int>> overlays;
};

ViewportsOverlays::ViewportsOverlays(QObject *parent)
	: QObject(parent)
{
}

ViewportsOverlays::~ViewportsOverlays()
{
	qDeleteAll(entries_);
}

void ViewportsOverlays::addViewport(ViewportWindowScene *viewport)
{
	if (!viewport || find(viewport))
		return;
	auto *entry = new Entry;
	entry->key = viewport;
	entry->viewport = viewport;
	entries_.append(entry);
	viewport->installEventFilter(this);
	connect(viewport, &QObject::destroyed, this, [this, viewport] {
		for (int i = 0; i < entries_.size(); ++i)
		{
			if (entries_[i]->key == viewport)
			{
				delete entries_.takeAt(i);
				emit viewportRemoved(viewport);
				return;
			}
		}
	});
	emit viewportAdded(viewport);
}

void ViewportsOverlays::removeViewport(ViewportWindowScene *viewport)
{
	for (int i = 0; i < entries_.size(); ++i)
	{
		if (entries_[i]->key != viewport)
			continue;
		Entry *entry = entries_.takeAt(i);
		if (entry->viewport)
		{
			entry->viewport->removeEventFilter(this);
			disconnect(entry->viewport, &QObject::destroyed, this, nullptr);
		}
		for (const auto &overlay : entry->overlays)
			if (overlay.first)
				overlay.first->removeEventFilter(this);
		delete entry;
		emit viewportRemoved(viewport);
		return;
	}
}

QVector<ViewportWindowScene *> ViewportsOverlays::getViewports() const
{
	QVector<ViewportWindowScene *> viewports;
	for (const Entry *entry : entries_)
		if (entry->viewport)
			viewports.append(entry->viewport);
	return viewports;
}

void ViewportsOverlays::overlayOnViewport(ViewportWindowScene *viewport, QWidget *overlay, int placement)
{
	if (!viewport || !overlay)
		return;
	addViewport(viewport);
	Entry *entry = find(viewport);
	if (!entry)
		return;
	overlay->setParent(viewport);
	overlay->installEventFilter(this);
	entry->overlays.append({overlay, placement});
	// Queued: the overlay may go as part of its viewport's destruction.
	const QPointer<ViewportWindowScene> guarded(viewport);
	connect(overlay, &QObject::destroyed, this, [this, guarded] {
		QMetaObject::invokeMethod(
			this,
			[this, guarded] {
				if (guarded)
					layout(guarded);
			},
			Qt::QueuedConnection);
	});
	layout(viewport);
}

void ViewportsOverlays::overlayOnViewports(const std::function<QWidget *(ViewportWindowScene *)> &factory, int placement)
{
	for (ViewportWindowScene *viewport : getViewports())
		overlayOnViewport(viewport, factory(viewport), placement);
}

QVector<QWidget *> ViewportsOverlays::overlays(ViewportWindowScene *viewport) const
{
	QVector<QWidget *> live;
	if (const Entry *entry = find(viewport))
		for (const auto &overlay : entry->overlays)
			if (overlay.first)
				live.append(overlay.first);
	return live;
}

bool ViewportsOverlays::eventFilter(QObject *watched, QEvent *event)
{
	const QEvent::Type type = event->type();
	if (type == QEvent::Resize)
	{
		if (auto *viewport = qobject_cast<ViewportWindowScene *>(watched); viewport && find(viewport))
			layout(viewport);
	}
	else if (type == QEvent::Show || type == QEvent::Hide)
	{
		if (auto *widget = qobject_cast<QWidget *>(watched))
			if (auto *viewport = qobject_cast<ViewportWindowScene *>(widget->parentWidget()))
				layout(viewport);
	}
	return QObject::eventFilter(watched, event);
}

void ViewportsOverlays::layout(ViewportWindowScene *viewport)
{
	Entry *entry = find(viewport);
	if (!entry || !entry->viewport)
		return;
	int top = margin;
	int bottom = viewport->height() - margin;
	for (const auto &item : entry->overlays)
	{
		QWidget *overlay = item.first;
		if (!overlay || overlay->parentWidget() != viewport || !overlay->isVisibleTo(viewport))
			continue;
		overlay->adjustSize();
		if (item.second == PLACEMENT_BOTTOM_CENTER)
		{
			bottom -= overlay->height();
			overlay->move((viewport->width() - overlay->width()) / 2, bottom);
			bottom -= margin;
		}
		else
		{
			overlay->move(margin, top);
			top += overlay->height() + margin;
		}
	}
}

ViewportsOverlays::Entry *ViewportsOverlays::find(ViewportWindowScene *viewport)
{
	for (Entry *entry : entries_)
		if (entry->key == viewport)
			return entry;
	return nullptr;
}

const ViewportsOverlays::Entry *ViewportsOverlays::find(ViewportWindowScene *viewport) const
{
	for (const Entry *entry : entries_)
		if (entry->key == viewport)
			return entry;
	return nullptr;
}
