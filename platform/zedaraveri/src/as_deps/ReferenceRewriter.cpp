#include <zedaraveri/as_deps/ReferenceRewriter.h>

#include <zedaraveri/deps/GuidScanner.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

#include <cstring>

namespace as_deps
{

namespace
{

const char *const PREFIX = deps::GuidScanner::PREFIX;
const int PREFIX_LENGTH = deps::GuidScanner::PREFIX_LENGTH;
const int DIGITS = deps::GuidScanner::DIGITS;

} // namespace

ReferenceRewriter::ReferenceRewriter(const Orvanta::HashMap<Orvanta::OGUID, Orvanta::OGUID> &replacements)
{
	map_.reserve(replacements.size());
	for (const auto &pair : replacements)
		if (!pair.first.isEmpty() && !pair.second.isEmpty())
			map_.append(pair.first, QByteArray(pair.second.makeString().get()));
}

bool ReferenceRewriter::rewritesAny(const Orvanta::Vector<Orvanta::OGUID> &guids) const
{
	for (const Orvanta::OGUID &guid : guids)
		if (map_.contains(guid))
			return true;
	return false;
}

int ReferenceRewriter::rewrite(QByteArray *bytes) const
{
	if (map_.empty() || bytes->size() < PREFIX_LENGTH + DIGITS)
		return 0;
	int count = 0;
	// Read through a const pointer first: QByteArray detaches only when something is rewritten.
	const char *data = bytes->constData();
	const int size = bytes->size();
	int from = 0;
	while (from <= size - PREFIX_LENGTH - DIGITS)
	{
		const void *hit = memmem(data + from, size_t(size - from), PREFIX, PREFIX_LENGTH);
		if (!hit)
			break;
		const int start = int(static_cast<const char *>(hit) - data);
		const int digits = start + PREFIX_LENGTH;
		const Orvanta::OGUID guid = deps::GuidScanner::referenceAt(data, size, start);
		if (!guid.isEmpty())
		{
			const auto it = map_.find(guid);
			if (it != map_.end())
			{
				char *target = bytes->data();
				std::memcpy(target + digits, it->second.constData(), DIGITS);
				data = target;
				++count;
				from = digits + DIGITS;
				continue;
			}
		}
		from = start + 1;
	}
	return count;
}

namespace
{

int rewriteValue(const ReferenceRewriter &rewriter, QJsonValue *value)
{
	int count = 0;
	if (value->isString())
	{
		QByteArray text = value->toString().toUtf8();
		count = rewriter.rewrite(&text);
		if (count > 0)
			*value = QString::fromUtf8(text);
	}
	else if (value->isArray())
	{
		QJsonArray array = value->toArray();
		for (int i = 0; i < array.size(); ++i)
		{
			QJsonValue item = array.at(i);
			const int changed = rewriteValue(rewriter, &item);
			if (changed > 0)
				array.replace(i, item);
			count += changed;
		}
		if (count > 0)
			*value = array;
	}
	else if (value->isObject())
	{
		QJsonObject object = value->toObject();
		for (auto it = object.begin(); it != object.end(); ++it)
		{
			QJsonValue item = it.value();
			const int changed = rewriteValue(rewriter, &item);
			if (changed > 0)
				it.value() = item;
			count += changed;
		}
		if (count > 0)
			*value = object;
	}
	return count;
}

} // namespace

int ReferenceRewriter::rewrite(as::Collection *params) const
{
	if (map_.empty() || params->isEmpty())
		return 0;
	QJsonValue value(params->toJson());
	const int count = rewriteValue(*this, &value);
	if (count > 0)
		*params = as::Collection::fromJson(value.toObject());
	return count;
}

} // namespace as_deps
