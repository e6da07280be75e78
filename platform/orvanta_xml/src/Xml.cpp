#include <Orvanta/Xml.h>

#include <Orvanta/Log.h>
#include <Orvanta/ReadLimits.h>
#include <Orvanta/RegularFile.h>

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>

#include <fcntl.h>
#include <unistd.h>

namespace Orvanta
{

namespace
{

// A project or configuration file is small; a huge one is damaged, not worth reading whole.
constexpr uint64_t XML_FILE_LIMIT = uint64_t(64) << 20;
// Elements are written and destroyed recursively, so a document nested deeper is refused: no
// project file comes near it, and a hostile one would exhaust the stack.
constexpr int XML_DEPTH_LIMIT = 1000;

std::string utf8(const QStringRef &text)
{
	return text.toString().toStdString();
}

QString qt(const std::string &text)
{
	return QString::fromStdString(text);
}

} // namespace

// Builds elements from a stream of tokens.
class XmlReader
{
public:
	// Reads the root element into `root` (its name, arguments and contents); an error text otherwise.
	static QString read(QXmlStreamReader &reader, Xml &root)
	{
		Xml *current = nullptr;
		bool seen_root = false;
		int depth = 0;
		while (!reader.atEnd())
		{
			switch (reader.readNext())
			{
			case QXmlStreamReader::StartDocument:
				root.declaration_ = !reader.documentVersion().isEmpty();
				break;
			case QXmlStreamReader::StartElement:
			{
				if (++depth > XML_DEPTH_LIMIT)
					return QStringLiteral("elements nested deeper than %1 levels").arg(XML_DEPTH_LIMIT);
				Xml *element = nullptr;
				if (!current)
				{
					element = &root;
					element->name_ = utf8(reader.qualifiedName());
					seen_root = true;
				}
				else
				{
					auto child = std::unique_ptr<Xml>(new Xml(utf8(reader.qualifiedName())));
					element = child.get();
					element->parent_ = current;
					current->children_.push_back(element);
					current->content_.push_back({Xml::Item::ELEMENT, std::move(child), {}});
				}
				for (const QXmlStreamAttribute &attribute : reader.attributes())
					element->args_.emplace_back(utf8(attribute.qualifiedName()), utf8(attribute.value()));
				current = element;
				break;
			}
			case QXmlStreamReader::EndElement:
				--depth;
				drop_layout(*current);
				current = current == &root ? nullptr : current->parent_;
				break;
			case QXmlStreamReader::Characters:
				if (current)
				{
					if (!current->content_.empty() && current->content_.back().kind == Xml::Item::TEXT)
						current->content_.back().text += utf8(reader.text());
					else
						current->content_.push_back({Xml::Item::TEXT, nullptr, utf8(reader.text())});
				}
				break;
			case QXmlStreamReader::Comment:
				place(root, current, seen_root, {Xml::Item::COMMENT, nullptr, utf8(reader.text())});
				break;
			case QXmlStreamReader::ProcessingInstruction:
				place(root, current, seen_root,
					{Xml::Item::PROCESSING_INSTRUCTION, nullptr, utf8(reader.processingInstructionTarget()),
						utf8(reader.processingInstructionData())});
				break;
			case QXmlStreamReader::DTD:
				// The reader drops references to external entities without a word: their text would be lost.
				for (const QXmlStreamEntityDeclaration &entity : reader.entityDeclarations())
				{
					if ((!entity.systemId().isEmpty() || !entity.publicId().isEmpty()) && entity.notationName().isEmpty())
						return QStringLiteral("the external entity &%1; cannot be resolved").arg(entity.name().toString());
				}
				// The text starts with the white space before the declaration.
				root.leading_items_.push_back(
					{Xml::Item::DOCUMENT_TYPE, nullptr, reader.text().toString().trimmed().toStdString()});
				break;
			case QXmlStreamReader::EntityReference:
				// Its text is unknown here: a save would write something else than was read.
				return QStringLiteral("the entity &%1; cannot be resolved (line %2, column %3)")
					.arg(reader.name().toString())
					.arg(reader.lineNumber())
					.arg(reader.columnNumber());
			default:
				break;
			}
		}
		if (reader.hasError())
		{
			return QStringLiteral("%1 (line %2, column %3)")
				.arg(reader.errorString())
				.arg(reader.lineNumber())
				.arg(reader.columnNumber());
		}
		if (!seen_root)
			return QStringLiteral("no root element");
		return {};
	}

private:
	// White space between elements is layout, which the writer lays out again; in an element
	// without child elements it is the element's text.
	static void drop_layout(Xml &element)
	{
		if (element.children_.empty())
			return;
		auto blank = [](const Xml::Item &item) {
			return item.kind == Xml::Item::TEXT && QString::fromStdString(item.text).trimmed().isEmpty();
		};
		element.content_.erase(
			std::remove_if(element.content_.begin(), element.content_.end(), blank), element.content_.end());
	}

	// An item in the element being read, or around the root.
	static void place(Xml &root, Xml *current, bool seen_root, Xml::Item item)
	{
		if (current)
			current->content_.push_back(std::move(item));
		else
			(seen_root ? root.trailing_items_ : root.leading_items_).push_back(std::move(item));
	}
};

// Writes elements with one level of indentation per depth; an element holding text is written on
// one line, since white space added inside it would change its text.
class XmlWriter
{
public:
	XmlWriter(QXmlStreamWriter &writer, const QString &indent) : writer_(writer), indent_(indent) {}

	void write_document(const Xml &root)
	{
		if (root.declaration_)
		{
			writer_.writeStartDocument();
			writer_.writeCharacters(QStringLiteral("\n"));
		}
		for (const Xml::Item &item : root.leading_items_)
		{
			write_item(item, 0);
			writer_.writeCharacters(QStringLiteral("\n"));
		}
		write_element(root, 0);
		writer_.writeCharacters(QStringLiteral("\n"));
		for (const Xml::Item &item : root.trailing_items_)
		{
			write_item(item, 0);
			writer_.writeCharacters(QStringLiteral("\n"));
		}
	}

private:
	void write_element(const Xml &element, int depth)
	{
		writer_.writeStartElement(qt(element.name_));
		for (const auto &arg : element.args_)
			writer_.writeAttribute(qt(arg.first), qt(arg.second));
		bool has_text = false;
		for (const Xml::Item &item : element.content_)
			has_text = has_text || item.kind == Xml::Item::TEXT;
		for (const Xml::Item &item : element.content_)
		{
			if (!has_text)
				new_line(depth + 1);
			write_item(item, has_text ? 0 : depth + 1);
		}
		if (!has_text && !element.content_.empty())
			new_line(depth);
		writer_.writeEndElement();
	}

	void write_item(const Xml::Item &item, int depth)
	{
		switch (item.kind)
		{
		case Xml::Item::ELEMENT:
			write_element(*item.element, depth);
			break;
		case Xml::Item::TEXT:
			writer_.writeCharacters(qt(item.text));
			break;
		case Xml::Item::COMMENT:
			writer_.writeComment(qt(item.text));
			break;
		case Xml::Item::PROCESSING_INSTRUCTION:
			// A null data writes no blank after the target.
			writer_.writeProcessingInstruction(qt(item.text), item.data.empty() ? QString() : qt(item.data));
			break;
		case Xml::Item::DOCUMENT_TYPE:
			writer_.writeDTD(qt(item.text));
			break;
		}
	}

	void new_line(int depth)
	{
		writer_.writeCharacters(QStringLiteral("\n") + indent_.repeated(depth));
	}

	QXmlStreamWriter &writer_;
	const QString indent_;
};

Xml::Xml(std::string name) : name_(std::move(name)) {}

Xml::~Xml() = default;

Ptr<Xml> Xml::create(const char *name)
{
	return Ptr<Xml>(new Xml(name ? name : ""));
}

bool Xml::load(const char *path, bool quiet)
{
	const QString file_name = QString::fromUtf8(path ? path : "");
	auto fail = [&](const QString &reason) {
		if (!quiet)
			Log::error("Xml::load(): can't load \"%s\": %s\n", path ? path : "", reason.toUtf8().constData());
		return false;
	};
	if (file_name.isEmpty())
		return fail(QStringLiteral("no path"));
	// Opening a named pipe would wait for a writer, and a device gives its size as 0 while it reads for ever.
	String refusal;
	const int fd = openRegularFile(path, O_RDONLY, &refusal);
	QFile file;
	if (fd >= 0 && !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
	{
		::close(fd);
		return fail(file.errorString());
	}
	if (fd < 0)
		return fail(QString::fromUtf8(refusal.get()));
	String too_big;
	if (!ReadLimits::fits(uint64_t(file.size()), XML_FILE_LIMIT, &too_big))
		return fail(QString::fromUtf8(too_big.get()));

	Ptr<Xml> loaded = create();
	QXmlStreamReader reader(&file);
	// Namespace declarations are arguments like any other, so a save writes them back.
	reader.setNamespaceProcessing(false);
	const QString error = XmlReader::read(reader, *loaded);
	if (!error.isEmpty())
		return fail(error);

	// The parent link of this element stays: it may itself be a child of another document.
	name_ = std::move(loaded->name_);
	args_ = std::move(loaded->args_);
	content_ = std::move(loaded->content_);
	children_ = std::move(loaded->children_);
	for (Xml *child : children_)
		child->parent_ = this;
	leading_items_ = std::move(loaded->leading_items_);
	trailing_items_ = std::move(loaded->trailing_items_);
	declaration_ = loaded->declaration_;
	return true;
}

bool Xml::save(const char *path, bool quiet, const char *indent) const
{
	QSaveFile file(QString::fromUtf8(path ? path : ""));
	auto fail = [&](const QString &reason) {
		if (!quiet)
			Log::error("Xml::save(): can't save \"%s\": %s\n", path ? path : "", reason.toUtf8().constData());
		return false;
	};
	if (name_.empty())
		return fail(QStringLiteral("the element has no name"));
	QByteArray text;
	QXmlStreamWriter writer(&text);
	writer.setCodec("UTF-8");
	XmlWriter(writer, QString::fromUtf8(indent ? indent : "")).write_document(*this);
	// A file that already says this is left alone: tools watching it would rebuild for nothing. Only
	// a regular file is compared: opening a named pipe in its place would wait for a writer.
	QFile old(file.fileName());
	if (QFileInfo(old).isFile() && old.open(QIODevice::ReadOnly) && old.size() == text.size() && old.readAll() == text)
		return true;
	if (!file.open(QIODevice::WriteOnly))
		return fail(file.errorString());
	if (file.write(text) != text.size() || !file.commit())
		return fail(file.errorString());
	return true;
}

const char *Xml::getArgName(int num) const
{
	return num >= 0 && num < getNumArgs() ? args_[size_t(num)].first.c_str() : "";
}

const char *Xml::getArgValue(int num) const
{
	return num >= 0 && num < getNumArgs() ? args_[size_t(num)].second.c_str() : "";
}

int Xml::findArg(const char *name) const
{
	for (size_t i = 0; name && i < args_.size(); i++)
		if (args_[i].first == name)
			return int(i);
	return -1;
}

void Xml::setArg(const char *name, const char *value)
{
	if (!name || !*name)
		return;
	const int num = findArg(name);
	if (num >= 0)
		args_[size_t(num)].second = value ? value : "";
	else
		args_.emplace_back(name, value ? value : "");
}

const char *Xml::getData() const
{
	data_.clear();
	for (const Item &item : content_)
		if (item.kind == Item::TEXT)
			data_ += item.text;
	return data_.c_str();
}

void Xml::setData(const char *data)
{
	// The new text takes the place of the first old piece, so text before children stays before them.
	// Without old text it leads the children, or follows what else the element holds.
	size_t at = children_.empty() ? content_.size() : 0;
	for (size_t i = content_.size(); i-- > 0;)
	{
		if (content_[i].kind == Item::TEXT)
		{
			content_.erase(content_.begin() + long(i));
			at = i;
		}
	}
	if (data && *data)
		content_.insert(content_.begin() + long(at), Item{Item::TEXT, nullptr, data});
}

Xml *Xml::getChild(int num) const
{
	return num >= 0 && num < getNumChildren() ? children_[size_t(num)] : nullptr;
}

Xml *Xml::getChild(const char *name) const
{
	return getChild(findChild(name));
}

int Xml::findChild(const char *name) const
{
	for (size_t i = 0; name && i < children_.size(); i++)
		if (children_[i]->name_ == name)
			return int(i);
	return -1;
}

Xml *Xml::addChild(const char *name, const char *args)
{
	if (!name || !*name)
		return nullptr;
	auto child = std::unique_ptr<Xml>(new Xml(name));
	if (args && *args)
	{
		// The arguments are read as the tag of an element would be, so quoting and entities hold.
		QXmlStreamReader reader(QStringLiteral("<x %1/>").arg(QString::fromUtf8(args)));
		reader.setNamespaceProcessing(false);
		QXmlStreamAttributes attributes;
		while (!reader.atEnd())
			if (reader.readNext() == QXmlStreamReader::StartElement && attributes.isEmpty())
				attributes = reader.attributes();
		// Anything but arguments (a closed tag, another element) makes the whole text invalid.
		if (reader.hasError())
			return nullptr;
		for (const QXmlStreamAttribute &attribute : attributes)
			child->args_.emplace_back(utf8(attribute.qualifiedName()), utf8(attribute.value()));
	}
	Xml *added = child.get();
	added->parent_ = this;
	children_.push_back(added);
	content_.push_back({Item::ELEMENT, std::move(child), {}});
	return added;
}

bool Xml::removeChild(Xml *child)
{
	for (size_t i = 0; child && i < content_.size(); i++)
	{
		if (content_[i].element.get() == child)
		{
			children_.erase(std::find(children_.begin(), children_.end(), child));
			content_.erase(content_.begin() + long(i));
			return true;
		}
	}
	return false;
}

} // namespace Orvanta
