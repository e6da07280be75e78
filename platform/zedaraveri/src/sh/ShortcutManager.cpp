#include <zedaraveri/sh/ShortcutManager.h>

#include <zedaraveri/sh/IShorcutManagerKeyboard.h>
#include <zedaraveri/sh/IShortcutManagerSettings.h>

#include <Orvanta/Log.h>

#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QWheelEvent>

#include <algorithm>
#include <system_error>

namespace sh
{

namespace
{

constexpr int modifierMask = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

QPointer<ShortcutManager> &theManager()
{
	static QPointer<ShortcutManager> manager;
	return manager;
}

// The modifier bit a modifier key sets while it is held; 0 for other keys.
int modifierOfKey(int key)
{
	switch (key)
	{
	case Qt::Key_Shift:
		return Qt::ShiftModifier;
	case Qt::Key_Control:
		return Qt::ControlModifier;
	case Qt::Key_Alt:
	case Qt::Key_AltGr:
		return Qt::AltModifier;
	case Qt::Key_Meta:
		return Qt::MetaModifier;
	default:
		return 0;
	}
}

QByteArray utf8(const QString &text)
{
	return text.toUtf8();
}

} // namespace

ShortcutManager::ShortcutManager(std::unique_ptr<IShorcutManagerKeyboard> keyboard,
	std::unique_ptr<IShortcutManagerSettings> settings, QObject *parent)
	: QObject(parent)
	, keyboard_(std::move(keyboard))
	, settings_(std::move(settings))
{
}

ShortcutManager::~ShortcutManager() = default;

void ShortcutManager::init()
{
	active_ = true;
	clearState();
}

void ShortcutManager::setDefaultPresetPath(const QString &path)
{
	defaultPresetPath_ = path;
}

void ShortcutManager::setPresetsDirPath(const QString &path)
{
	presetsDirPath_ = path;
}

QVector<ShortcutManager::ReadPreset> ShortcutManager::readPresets(const QString &defaultPath, const QString &folderPath)
{
	QStringList paths;
	if (!defaultPath.isEmpty())
		paths.append(defaultPath);
	if (!folderPath.isEmpty())
	{
		const QDir folder(folderPath);
		for (const QString &name : folder.entryList({QStringLiteral("*.preset")}, QDir::Files, QDir::Name))
			paths.append(folder.filePath(name));
	}
	QVector<ReadPreset> result;
	QSet<QString> cleaned;
	for (const QString &path : paths)
	{
		// The default preset is usually in the folder too: read once.
		const QString clean = QDir::cleanPath(path);
		if (cleaned.contains(clean))
			continue;
		cleaned.insert(clean);
		ReadPreset read;
		read.path = path;
		Preset::load(path, &read.preset, &read.error);
		result.append(read);
	}
	return result;
}

void ShortcutManager::preloadPresets()
{
	preloadedPaths_ = qMakePair(defaultPresetPath_, presetsDirPath_);
	try
	{
		preloaded_ = std::async(std::launch::async, &ShortcutManager::readPresets, defaultPresetPath_, presetsDirPath_);
	}
	catch (const std::system_error &)
	{
		// No thread to spare: loadPresets() reads them itself.
	}
}

bool ShortcutManager::addPreset(const ReadPreset &read)
{
	if (!read.error.isEmpty())
	{
		Orvanta::Log::error("%s Skipped.\n", utf8(read.error).constData());
		return false;
	}
	for (const Preset &other : presets_)
		if (other.name() == read.preset.name())
		{
			Orvanta::Log::warning("Shortcut preset %s: the name \"%s\" is taken by %s. Skipped.\n",
				utf8(read.path).constData(), utf8(read.preset.name()).constData(), utf8(other.path()).constData());
			return false;
		}
	presets_.append(read.preset);
	return true;
}

int ShortcutManager::loadPresets()
{
	presets_.clear();
	current_ = -1;
	QVector<ReadPreset> read;
	bool readAhead = false;
	if (preloaded_.valid())
	{
		read = preloaded_.get();
		readAhead = preloadedPaths_ == qMakePair(defaultPresetPath_, presetsDirPath_);
	}
	if (!readAhead)
		read = readPresets(defaultPresetPath_, presetsDirPath_);
	for (const ReadPreset &preset : read)
		addPreset(preset);

	const QString chosen = settings_ ? settings_->getPreset(QString()) : QString();
	for (int i = 0; i < presets_.size() && current_ < 0; ++i)
		if (!chosen.isEmpty() && presets_[i].name() == chosen)
			current_ = i;
	if (current_ < 0 && !chosen.isEmpty())
		Orvanta::Log::warning("Shortcut preset \"%s\" is not installed; another one is used.\n",
			utf8(chosen).constData());
	if (current_ < 0 && keyboard_ && (!settings_ || settings_->getAutoPreset(true)))
	{
		// A preset made for another layout family carries the family in its name ("... AZERTY").
		for (uint32_t layout : keyboard_->getUserLayouts())
		{
			const QString layoutName = QString::fromUtf8(keyboard_->getLayoutName(layout).get());
			for (const char *family : {"AZERTY", "QWERTZ"})
				if (layoutName.contains(QLatin1String(family)))
					for (int i = 0; i < presets_.size() && current_ < 0; ++i)
						if (presets_[i].name().endsWith(QLatin1Char(' ') + QLatin1String(family)))
							current_ = i;
			if (current_ >= 0)
				break;
		}
	}
	for (int i = 0; i < presets_.size() && current_ < 0; ++i)
		if (QDir::cleanPath(presets_[i].path()) == QDir::cleanPath(defaultPresetPath_))
			current_ = i;
	if (current_ < 0 && !presets_.isEmpty())
		current_ = 0;

	readCustomBindings();
	if (const Preset *preset = currentPreset())
		Orvanta::Log::message("Shortcut presets: %d loaded, using \"%s\".\n", int(presets_.size()),
			utf8(preset->name()).constData());
	else
		Orvanta::Log::error("Shortcut presets: none could be loaded; no shortcut works.\n");
	emit presetChanged();
	return presets_.size();
}

QStringList ShortcutManager::getPresetNames() const
{
	QStringList names;
	for (const Preset &preset : presets_)
		names << preset.name();
	names.sort();
	return names;
}

QString ShortcutManager::getCurrentPresetName() const
{
	const Preset *preset = currentPreset();
	return preset ? preset->name() : QString();
}

bool ShortcutManager::setCurrentPreset(const QString &name)
{
	for (int i = 0; i < presets_.size(); ++i)
		if (presets_[i].name() == name)
		{
			current_ = i;
			if (settings_)
				settings_->setPreset(name);
			emit presetChanged();
			return true;
		}
	Orvanta::Log::error("Shortcut preset \"%s\" is not installed.\n", utf8(name).constData());
	return false;
}

const Preset *ShortcutManager::currentPreset() const
{
	return current_ >= 0 && current_ < presets_.size() ? &presets_[current_] : nullptr;
}

QStringList ShortcutManager::getControlNames() const
{
	QStringList names;
	if (const Preset *preset = currentPreset())
		for (const auto &control : preset->controls())
			names << control.first;
	return names;
}

Binding ShortcutManager::getBinding(const QString &control) const
{
	const Preset *preset = currentPreset();
	if (!preset || !preset->contains(control))
		return Binding();
	for (const auto &custom : custom_)
		if (custom.first == control)
			return custom.second;
	return preset->binding(control);
}

bool ShortcutManager::setBinding(const QString &control, const Binding &binding)
{
	const Preset *preset = currentPreset();
	if (!preset || !preset->contains(control))
	{
		Orvanta::Log::error("Shortcut \"%s\" does not exist; nothing is changed.\n", utf8(control).constData());
		return false;
	}
	auto found = std::find_if(custom_.begin(), custom_.end(), [&](const auto &item) { return item.first == control; });
	if (found != custom_.end())
		found->second = binding;
	else
		custom_.append(qMakePair(control, binding));
	storeCustomBindings();
	emit bindingsChanged();
	return true;
}

void ShortcutManager::resetBindings()
{
	custom_.clear();
	storeCustomBindings();
	emit bindingsChanged();
}

void ShortcutManager::readCustomBindings()
{
	custom_.clear();
	if (!settings_)
		return;
	for (const QString &entry : settings_->getCustomBindings(QStringList()))
	{
		const int equals = entry.indexOf(QLatin1Char('='));
		Binding binding;
		if (equals <= 0 || !Binding::fromSettingsText(entry.mid(equals + 1), &binding))
		{
			Orvanta::Log::warning("Shortcut setting \"%s\" is not \"<control>=<key>,<modifier>,<button>,<wheel>\"; "
				"ignored.\n", utf8(entry).constData());
			continue;
		}
		custom_.append(qMakePair(entry.left(equals), binding));
	}
}

void ShortcutManager::storeCustomBindings()
{
	if (!settings_)
		return;
	QStringList entries;
	for (const auto &custom : custom_)
		entries << custom.first + QLatin1Char('=') + custom.second.toSettingsText();
	settings_->setCustomBindings(entries);
}

QString ShortcutManager::getShortcutText(const QString &control) const
{
	return getBinding(control).toString();
}

QString ShortcutManager::replaceShortcutPlaceholders(const QString &text, int &count) const
{
	static const QRegularExpression placeholder(QStringLiteral("\\{\\{([A-Za-z0-9_]+)\\}\\}"));
	count = 0;
	const Preset *preset = currentPreset();
	if (!preset)
		return text;
	QString result;
	int last = 0;
	auto it = placeholder.globalMatch(text);
	while (it.hasNext())
	{
		const QRegularExpressionMatch match = it.next();
		const QString control = match.captured(1);
		if (!preset->contains(control))
			continue;
		const QString shortcut = getShortcutText(control);
		result += text.midRef(last, match.capturedStart() - last);
		result += shortcut.isEmpty() ? tr("not set") : shortcut;
		last = match.capturedEnd();
		++count;
	}
	result += text.midRef(last);
	return result;
}

bool ShortcutManager::isKeyPressed(int qtKey) const
{
	return keys_.contains(qtKey);
}

bool ShortcutManager::isButtonPressed(int qtButtons) const
{
	return qtButtons != 0 && (buttons_ & qtButtons) == qtButtons;
}

int ShortcutManager::currentModifiers() const
{
	if (!keyboard_)
		return int(QGuiApplication::queryKeyboardModifiers()) & modifierMask;
	const int held = keyboard_->getModifiers();
	int result = 0;
	if (held & IShorcutManagerKeyboard::MODIFIER_SHIFT)
		result |= Qt::ShiftModifier;
	if (held & IShorcutManagerKeyboard::MODIFIER_CONTROL)
		result |= Qt::ControlModifier;
	if (held & IShorcutManagerKeyboard::MODIFIER_ALT)
		result |= Qt::AltModifier;
	if (held & IShorcutManagerKeyboard::MODIFIER_META)
		result |= Qt::MetaModifier;
	return result;
}

bool ShortcutManager::isControlPressed(const QString &control) const
{
	const Binding binding = getBinding(control);
	if (binding.isEmpty())
		return false;
	// A control bound to a modifier key itself (Shift to move faster) ignores that modifier.
	const int ignored = modifierOfKey(binding.key);
	if (((currentModifiers() & ~ignored) & modifierMask) != ((binding.modifier & ~ignored) & modifierMask))
		return false;
	if (binding.key != 0 && !keys_.contains(binding.key))
		return false;
	if (binding.button != 0 && !isButtonPressed(binding.button))
		return false;
	return binding.wheel == 0 || (wheel_ != 0 && (binding.wheel > 0) == (wheel_ > 0));
}

void ShortcutManager::printShortcutList(int argc, char **argv) const
{
	QStringList filters;
	for (int i = 1; argv && i < argc; ++i)
		if (argv[i] && argv[i][0] != '\0')
			filters << QString::fromUtf8(argv[i]);
	const Preset *preset = currentPreset();
	if (!preset)
	{
		Orvanta::Log::message("No shortcut preset is loaded.\n");
		return;
	}
	int listed = 0;
	for (const auto &control : preset->controls())
	{
		const bool wanted = filters.isEmpty() || std::any_of(filters.cbegin(), filters.cend(), [&](const QString &f) {
			return control.first.contains(f, Qt::CaseInsensitive);
		});
		if (!wanted)
			continue;
		if (listed++ == 0)
			Orvanta::Log::message("Shortcuts of \"%s\":\n", utf8(preset->name()).constData());
		const QString shortcut = getShortcutText(control.first);
		Orvanta::Log::message("  %s: %s\n", utf8(control.first).constData(),
			shortcut.isEmpty() ? "not set" : utf8(shortcut).constData());
	}
	if (listed == 0)
		Orvanta::Log::message("No shortcut matches \"%s\".\n", utf8(filters.join(QLatin1Char(' '))).constData());
}

void ShortcutManager::clearState()
{
	keys_.clear();
	buttons_ = 0;
	wheel_ = 0;
}

void ShortcutManager::update()
{
	wheel_ = 0;
	// Asking the keyboard is a round trip to the window system: only when a modifier key is held.
	if (std::none_of(keys_.cbegin(), keys_.cend(), [](int key) { return modifierOfKey(key) != 0; }))
		return;
	const int held = currentModifiers();
	for (auto it = keys_.begin(); it != keys_.end();)
	{
		const int modifier = modifierOfKey(*it);
		if (modifier != 0 && !(held & modifier))
			it = keys_.erase(it);
		else
			++it;
	}
}

void ShortcutManager::shutdown()
{
	active_ = false;
	clearState();
}

bool ShortcutManager::eventFilter(QObject *watched, QEvent *event)
{
	if (!active_)
		return QObject::eventFilter(watched, event);
	// The same event reaches the filter once per receiver it propagates to, so every update below
	// is idempotent.
	switch (event->type())
	{
	case QEvent::KeyPress:
	{
		const auto *key = static_cast<QKeyEvent *>(event);
		if (!key->isAutoRepeat() && key->key() != 0 && key->key() != Qt::Key_unknown)
			keys_.insert(key->key());
		break;
	}
	case QEvent::KeyRelease:
	{
		const auto *key = static_cast<QKeyEvent *>(event);
		if (!key->isAutoRepeat())
			keys_.remove(key->key());
		break;
	}
	case QEvent::MouseButtonPress:
	case QEvent::MouseButtonDblClick:
		buttons_ |= int(static_cast<QMouseEvent *>(event)->button());
		break;
	case QEvent::MouseButtonRelease:
		buttons_ &= ~int(static_cast<QMouseEvent *>(event)->button());
		break;
	case QEvent::Wheel:
	{
		const int delta = static_cast<QWheelEvent *>(event)->angleDelta().y();
		if (delta != 0)
			wheel_ = delta > 0 ? 1 : -1;
		break;
	}
	case QEvent::ApplicationDeactivate:
		clearState();
		break;
	default:
		break;
	}
	return QObject::eventFilter(watched, event);
}

ShortcutManager *createShortcutManager(IShorcutManagerKeyboard *keyboard, IShortcutManagerSettings *settings,
	QObject *presenter)
{
	std::unique_ptr<IShorcutManagerKeyboard> ownedKeyboard(keyboard);
	std::unique_ptr<IShortcutManagerSettings> ownedSettings(settings);
	if (theManager())
	{
		Orvanta::Log::error("The shortcut manager exists already; the existing one is kept.\n");
		return theManager();
	}
	theManager() = new ShortcutManager(std::move(ownedKeyboard), std::move(ownedSettings), presenter);
	return theManager();
}

void destroyShortcutManager()
{
	delete theManager().data();
	theManager() = nullptr;
}

} // namespace sh
