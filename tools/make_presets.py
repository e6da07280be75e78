#!/usr/bin/env python3
"""Writes the editor's shortcut presets (apps/editor/resources/presets/*.preset) from one table of
editor actions, so that the four presets stay consistent with each other.

A binding is written as on a US keyboard: modifiers ("Ctrl", "Shift", "Alt", "Meta") joined with '+'
to a key ("W", "F5", "Delete", "`", "Num7" for the keypad), a mouse button ("LMB", "RMB", "MMB") or
a wheel turn ("WheelUp", "WheelDown"); "" leaves the control unbound. The AZERTY and QWERTZ presets
keep every key where it is on the keyboard: the key code is what the layout types at that place
with the binding's Shift state, as Qt reports it ("Shift+1" is "!" on QWERTY, "1" on AZERTY).
A letter held with Ctrl, Alt or Meta is the exception: such shortcuts are remembered by their
letter (Ctrl+Z undoes on every layout).
Keys are Qt key codes, modifiers Qt::KeyboardModifiers bits, buttons Qt::MouseButton bits.

Run: tools/make_presets.py [output folder]
"""

import json
import os
import sys

SHIFT, CTRL, ALT, META, KEYPAD = 0x02000000, 0x04000000, 0x08000000, 0x10000000, 0x20000000
MODIFIERS = {"Shift": SHIFT, "Ctrl": CTRL, "Alt": ALT, "Meta": META}
BUTTONS = {"LMB": 0x1, "RMB": 0x2, "MMB": 0x4}
WHEELS = {"WheelUp": 1, "WheelDown": -1}
NAMED_KEYS = {
    "Escape": 0x01000000, "Tab": 0x01000001, "Backspace": 0x01000003, "Return": 0x01000004,
    "Insert": 0x01000006, "Delete": 0x01000007, "Pause": 0x01000008, "Print": 0x01000009,
    "Home": 0x01000010, "End": 0x01000011, "Left": 0x01000012, "Up": 0x01000013, "Right": 0x01000014,
    "Down": 0x01000015, "PageUp": 0x01000016, "PageDown": 0x01000017, "Shift": 0x01000020,
    "Control": 0x01000021, "Meta": 0x01000022, "Alt": 0x01000023, "Space": 0x20,
}
KEYPAD_KEYS = {"NumPlus": 0x2b, "NumMinus": 0x2d}
for n in range(1, 25):
    NAMED_KEYS["F%d" % n] = 0x01000030 + n - 1

# What each layout types at the places of the US keys, without and with Shift (same order as the
# US rows); "\\0" is a place that types nothing with Shift.
US_BASE = "`1234567890-=" "qwertyuiop[]" "asdfghjkl;'\\" "zxcvbnm,./"
LAYOUT_ROWS = {
    "QWERTY": (US_BASE, "~!@#$%^&*()_+" "QWERTYUIOP{}" "ASDFGHJKL:\"|" "ZXCVBNM<>?"),
    "AZERTY": ("\u00b2&\u00e9\"'(-\u00e8_\u00e7\u00e0)=" "azertyuiop^$" "qsdfghjklm\u00f9*" "wxcvbn,;:!",
               "\u00001234567890\u00b0+" "AZERTYUIOP\u00a8\u00a3" "QSDFGHJKLM%\u00b5" "WXCVBN?./\u00a7"),
    "QWERTZ": ("^1234567890\u00df\u00b4" "qwertzuiop\u00fc+" "asdfghjkl\u00f6\u00e4#" "yxcvbnm,.-",
               "\u00b0!\"\u00a7$%&/()=?`" "QWERTZUIOP\u00dc*" "ASDFGHJKL\u00d6\u00c4'" "YXCVBNM;:_"),
}
# Qt reports a dead key by its own code rather than the character it adds to the next one.
DEAD_KEYS = {
    "AZERTY": {(False, "^"): 0x01001252, (True, "\u00a8"): 0x01001257},
    "QWERTZ": {(False, "^"): 0x01001252, (False, "\u00b4"): 0x01001251, (True, "`"): 0x01001250},
}
for base, shifted in LAYOUT_ROWS.values():
    assert len(base) == len(shifted) == len(US_BASE)


def layout_key(layout, us_character, shift):
    """The Qt key code of what the layout types at the place of a US key."""
    index = US_BASE.index(us_character)
    base, shifted = LAYOUT_ROWS[layout]
    character = shifted[index] if shift else base[index]
    if character == "\0":
        character = base[index]
    dead = DEAD_KEYS.get(layout, {}).get((shift, character))
    if dead:
        return dead
    # Qt names a letter by its capital; "\u00df" has no single capital and keeps its own code.
    upper = character.upper()
    return ord(upper if len(upper) == 1 else character)


# The editor's actions: (control, context, binding on the team's own layout, 3ds Max binding or None
# when that preset leaves the action out). Controls of the "fly" context act only while the camera
# flies (right button held), so they may share keys with the "editor" context.
ACTIONS = [
    # Flying camera.
    ("camera_move_forward", "fly", "W", "Up"),
    ("camera_move_backward", "fly", "S", "Down"),
    ("camera_move_left", "fly", "A", "Left"),
    ("camera_move_right", "fly", "D", "Right"),
    ("camera_move_up", "fly", "E", "PageUp"),
    ("camera_move_down", "fly", "Q", "PageDown"),
    ("camera_move_fast", "fly", "Shift", None),
    ("camera_move_slow", "fly", "Control", None),
    ("camera_speed_up", "fly", "RMB+WheelUp", None),
    ("camera_speed_down", "fly", "RMB+WheelDown", None),
    ("camera_roll_left", "fly", "Z", None),
    ("camera_roll_right", "fly", "C", None),
    ("camera_fov_increase", "fly", "=", None),
    ("camera_fov_decrease", "fly", "-", None),
    ("camera_fov_reset", "fly", "V", None),
    # Viewport navigation.
    ("camera_look", "editor", "RMB", None),
    ("camera_pan", "editor", "MMB", "MMB"),
    ("camera_orbit", "editor", "Alt+LMB", "Alt+MMB"),
    ("camera_dolly", "editor", "Alt+RMB", "Ctrl+Alt+MMB"),
    ("camera_zoom_in", "editor", "WheelUp", "WheelUp"),
    ("camera_zoom_out", "editor", "WheelDown", "WheelDown"),
    ("camera_focus_selection", "editor", "F", "Z"),
    ("camera_focus_all", "editor", "Shift+F", "Ctrl+Shift+Z"),
    ("camera_reset", "editor", "Home", None),
    ("camera_toggle_ortho", "editor", "Num5", None),
    ("view_top", "editor", "Num7", "T"),
    ("view_bottom", "editor", "Ctrl+Num7", "B"),
    ("view_front", "editor", "Num1", "F"),
    ("view_back", "editor", "Ctrl+Num1", None),
    ("view_right", "editor", "Num3", None),
    ("view_left", "editor", "Ctrl+Num3", "L"),
    ("view_perspective", "editor", "Num0", "P"),
    ("camera_orbit_left", "editor", "Num4", None),
    ("camera_orbit_right", "editor", "Num6", None),
    ("camera_orbit_up", "editor", "Num8", None),
    ("camera_orbit_down", "editor", "Num2", None),
    ("camera_zoom_in_step", "editor", "NumPlus", None),
    ("camera_zoom_out_step", "editor", "NumMinus", None),
    ("camera_previous_view", "editor", "Alt+Left", "Shift+Z"),
    ("camera_next_view", "editor", "Alt+Right", None),
    ("camera_align_to_selection", "editor", "Ctrl+Shift+F", None),
    ("node_align_to_camera", "editor", "Ctrl+Alt+F", None),
]
ACTIONS += [("camera_bookmark_save_%d" % n, "editor", "Ctrl+Shift+%d" % n, None) for n in range(1, 10)]
ACTIONS += [("camera_bookmark_go_%d" % n, "editor", "Ctrl+%d" % n, None) for n in range(1, 10)]
ACTIONS += [
    # Gizmo and snapping.
    ("gizmo_none", "editor", "Q", "Q"),
    ("gizmo_translate", "editor", "W", "W"),
    ("gizmo_rotate", "editor", "E", "E"),
    ("gizmo_scale", "editor", "R", "R"),
    ("gizmo_universal", "editor", "T", None),
    ("gizmo_toggle_space", "editor", "X", "X"),
    ("gizmo_pivot_center", "editor", "Shift+X", None),
    ("gizmo_size_increase", "editor", "=", "="),
    ("gizmo_size_decrease", "editor", "-", "-"),
    ("snap_grid_toggle", "editor", "G", "S"),
    ("snap_rotation_toggle", "editor", "Alt+G", "A"),
    ("snap_scale_toggle", "editor", "Alt+Shift+G", "Ctrl+Shift+P"),
    ("snap_vertex_hold", "editor", "V", None),
    ("snap_surface_hold", "editor", "Shift+V", None),
    ("grid_step_increase", "editor", "]", None),
    ("grid_step_decrease", "editor", "[", None),
    ("grid_visible_toggle", "editor", "Ctrl+'", "G"),
    ("drop_to_ground", "editor", "End", None),
    # Selection.
    ("select_click", "editor", "LMB", "LMB"),
    ("selection_add", "editor", "Shift+LMB", "Ctrl+LMB"),
    ("selection_toggle", "editor", "Ctrl+LMB", None),
    ("selection_remove", "editor", "Ctrl+Shift+LMB", "Alt+LMB"),
    ("select_all", "editor", "Ctrl+A", "Ctrl+A"),
    ("select_none", "editor", "Ctrl+Shift+A", "Ctrl+D"),
    ("select_invert", "editor", "Ctrl+I", "Ctrl+I"),
    ("select_parent", "editor", "PageUp", "PageUp"),
    ("select_children", "editor", "PageDown", "PageDown"),
    ("select_siblings", "editor", "Ctrl+PageDown", None),
    ("select_by_name", "editor", "Ctrl+F", "H"),
    ("select_same_type", "editor", "Ctrl+Shift+T", None),
    ("select_same_material", "editor", "Ctrl+Shift+M", None),
    ("selection_lock", "editor", "Ctrl+L", "Space"),
    ("selection_isolate", "editor", "Ctrl+Alt+I", "Alt+Q"),
    ("hide_selected", "editor", "H", None),
    ("hide_unselected", "editor", "Ctrl+H", None),
    ("unhide_all", "editor", "Alt+H", None),
    ("freeze_selected", "editor", "Ctrl+Alt+H", None),
    # Editing.
    ("undo", "editor", "Ctrl+Z", "Ctrl+Z"),
    ("redo", "editor", "Ctrl+Y", "Ctrl+Y"),
    ("redo_alt", "editor", "Ctrl+Shift+Z", None),
    ("cut", "editor", "Ctrl+X", "Ctrl+X"),
    ("copy", "editor", "Ctrl+C", "Ctrl+C"),
    ("paste", "editor", "Ctrl+V", None),
    ("paste_in_place", "editor", "Ctrl+Shift+V", None),
    ("duplicate", "editor", "Ctrl+D", "Ctrl+V"),
    ("delete", "editor", "Delete", "Delete"),
    ("rename", "editor", "F2", None),
    ("group", "editor", "Ctrl+G", None),
    ("ungroup", "editor", "Ctrl+Shift+G", None),
    ("node_make_reference", "editor", "Ctrl+Shift+R", None),
    ("node_reset_transform", "editor", "Alt+X", None),
    ("node_reset_position", "editor", "Alt+Shift+W", None),
    ("node_reset_rotation", "editor", "Alt+Shift+E", None),
    ("node_reset_scale", "editor", "Alt+Shift+R", None),
    ("node_enable_toggle", "editor", "Ctrl+E", None),
    ("node_parent_to_last", "editor", "Ctrl+P", None),
    ("node_unparent", "editor", "Ctrl+Shift+P", None),
    ("node_move_up_hierarchy", "editor", "Ctrl+Up", None),
    ("node_move_down_hierarchy", "editor", "Ctrl+Down", None),
    ("nudge_left", "editor", "Left", None),
    ("nudge_right", "editor", "Right", None),
    ("nudge_forward", "editor", "Up", None),
    ("nudge_backward", "editor", "Down", None),
    ("nudge_up", "editor", "Shift+Up", None),
    ("nudge_down", "editor", "Shift+Down", None),
    ("rotate_90_ccw", "editor", "Shift+Left", None),
    ("rotate_90_cw", "editor", "Shift+Right", None),
    ("create_dummy", "editor", "Ctrl+Shift+N", None),
    ("create_light", "editor", "Ctrl+Shift+L", None),
    ("create_decal", "editor", "Ctrl+Shift+D", None),
    ("create_camera", "editor", "Ctrl+Shift+C", None),
    # Files.
    ("world_new", "editor", "Ctrl+N", "Ctrl+N"),
    ("world_open", "editor", "Ctrl+O", "Ctrl+O"),
    ("world_save", "editor", "Ctrl+S", "Ctrl+S"),
    ("world_save_as", "editor", "Ctrl+Shift+S", "Ctrl+Shift+S"),
    ("save_all", "editor", "Ctrl+Alt+S", None),
    ("world_reload", "editor", "Ctrl+Shift+O", None),
    ("world_close", "editor", "Ctrl+W", None),
    ("quit", "editor", "Ctrl+Q", None),
    ("import_file", "editor", "Ctrl+Shift+I", None),
    ("settings_open", "editor", "Ctrl+,", None),
    # Windows.
    ("window_console", "editor", "`", "F11"),
    ("window_asset_browser", "editor", "Alt+A", None),
    ("window_add_asset_browser", "editor", "Alt+Shift+A", None),
    ("window_nodes", "editor", "Alt+N", None),
    ("window_parameters", "editor", "Alt+P", None),
    ("window_add_parameters", "editor", "Alt+Shift+P", None),
    ("window_materials", "editor", "Alt+M", "M"),
    ("window_properties", "editor", "Alt+R", None),
    ("window_settings", "editor", "Alt+S", "F10"),
    ("window_tracker", "editor", "Alt+T", None),
    ("window_video_grabber", "editor", "Alt+V", None),
    ("window_impostor_grabber", "editor", "Alt+I", None),
    ("window_randomizer", "editor", "Alt+D", None),
    ("window_batch_rename", "editor", "Alt+B", None),
    ("window_light_baking", "editor", "Alt+L", None),
    ("window_about", "editor", "Alt+F1", None),
    ("window_engine_viewport", "editor", "Alt+E", None),
    ("window_cleaner", "editor", "Alt+K", None),
    ("window_content_profiler", "editor", "Alt+O", None),
    ("window_plugin_manager", "editor", "Alt+U", None),
    ("viewport_add", "editor", "Alt+Shift+N", None),
    ("viewport_show", "editor", "Alt+Shift+S", None),
    ("viewport_hide", "editor", "Alt+Shift+H", None),
    ("viewport_maximize", "editor", "Shift+Space", "Alt+W"),
    ("layout_reset", "editor", "Alt+Shift+L", None),
    ("fullscreen", "editor", "F11", None),
    ("help", "editor", "F1", "F1"),
    # Running the world.
    ("play_toggle", "editor", "F5", "/"),
    ("play_stop", "editor", "Shift+F5", None),
    ("pause", "editor", "F6", None),
    ("step_frame", "editor", "F7", "."),
    ("shaders_reload", "editor", "Ctrl+F7", None),
    ("video_grab_toggle", "editor", "Ctrl+F10", None),
    ("screenshot", "editor", "F12", "Shift+Q"),
    # What the viewport shows.
    ("render_mode_final", "editor", "Alt+1", None),
    ("render_mode_wireframe", "editor", "Alt+2", "F3"),
    ("render_mode_albedo", "editor", "Alt+3", None),
    ("render_mode_normals", "editor", "Alt+4", None),
    ("render_mode_roughness", "editor", "Alt+5", None),
    ("render_mode_metalness", "editor", "Alt+6", None),
    ("render_mode_lighting", "editor", "Alt+7", None),
    ("render_mode_overdraw", "editor", "Alt+8", None),
    ("render_mode_lods", "editor", "Alt+9", None),
    ("show_icons_toggle", "editor", "Shift+I", None),
    ("show_helpers_toggle", "editor", "J", None),
    ("show_statistics_toggle", "editor", "Ctrl+F12", None),
    ("show_wireframe_overlay", "editor", "Shift+W", "F4"),
    ("profiler_toggle", "editor", "Ctrl+F3", None),
]

# On AZERTY the digits need Shift, so the numbered camera bookmarks also answer to the keypad.
AZERTY_EXTRA = [("camera_bookmark_go_%d_keypad" % n, "editor", "Alt+Num%d" % n) for n in range(1, 10)]

PRESETS = [
    # file name, display name, layout, expected number of controls
    ("orvanta2.preset", "ORVANTA 2", "QWERTY", 189),
    ("orvanta2 AZERTY.preset", "ORVANTA 2 AZERTY", "AZERTY", 198),
    ("orvanta2 QWERTZ.preset", "ORVANTA 2 QWERTZ", "QWERTZ", 189),
    ("3dsmax.preset", "3ds Max", "QWERTY", 61),
]


def key_code(token):
    if token in NAMED_KEYS:
        return NAMED_KEYS[token], 0
    if token in KEYPAD_KEYS:
        return KEYPAD_KEYS[token], KEYPAD
    if token.startswith("Num") and len(token) == 4 and token[3].isdigit():
        return ord(token[3]), KEYPAD
    if len(token) == 1:
        return ord(token.upper()), 0
    raise ValueError("unknown key %r" % token)


def parse(text, layout):
    """The control's fields for a binding text on a layout."""
    fields = {"key": 0, "modifier": 0, "button": 0, "wheel": 0}
    if not text:
        return fields
    tokens = text.split("+")
    for index, token in enumerate(tokens):
        last = index == len(tokens) - 1
        if token in MODIFIERS and not last and not (token == "Shift" and tokens[-1] == "Shift"):
            fields["modifier"] |= MODIFIERS[token]
        elif token in BUTTONS:
            fields["button"] |= BUTTONS[token]
        elif token in WHEELS:
            fields["wheel"] = WHEELS[token]
        else:
            if fields["key"]:
                raise ValueError("two keys in %r" % text)
            key, modifier = key_code(token)
            mnemonic = token.isalpha() and len(token) == 1 and fields["modifier"] & (CTRL | ALT | META)
            if len(token) == 1 and not mnemonic and token.lower() in US_BASE:
                key = layout_key(layout, token.lower(), bool(fields["modifier"] & SHIFT))
            fields["key"] = key
            fields["modifier"] |= modifier
    return fields


def build(display_name, layout, max_style):
    controls = []
    rows = [(a[0], a[1], a[3] if max_style else a[2]) for a in ACTIONS]
    if max_style:
        rows = [r for r in rows if r[2] is not None]
    if layout == "AZERTY":
        rows += AZERTY_EXTRA
    seen_names = set()
    seen_bindings = {}
    for name, context, text in rows:
        if name in seen_names:
            raise ValueError("%s: control %s twice" % (display_name, name))
        seen_names.add(name)
        fields = parse(text, layout)
        signature = (context, fields["key"], fields["modifier"], fields["button"], fields["wheel"])
        if text and signature in seen_bindings:
            raise ValueError("%s: %s and %s share %r" % (display_name, seen_bindings[signature], name, text))
        seen_bindings[signature] = name
        controls.append({"name": name, **fields})
    return {"name": display_name, "controls": controls}


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "apps", "editor", "resources", "presets")
    os.makedirs(out, exist_ok=True)
    for file_name, display_name, layout, expected in PRESETS:
        preset = build(display_name, layout, file_name == "3dsmax.preset")
        count = len(preset["controls"])
        if count != expected:
            raise SystemExit("%s: %d controls, %d expected" % (file_name, count, expected))
        path = os.path.join(out, file_name)
        with open(path + ".tmp", "w", encoding="utf-8") as f:
            # One control a line: a preset stays readable and its diffs small.
            lines = ["  " + json.dumps(c) for c in preset["controls"]]
            f.write('{\n "name": %s,\n "controls": [\n%s\n ]\n}\n' % (json.dumps(preset["name"]), ",\n".join(lines)))
            f.flush()
            os.fsync(f.fileno())
        os.replace(path + ".tmp", path)
        print("%s: %d controls" % (path, count))


if __name__ == "__main__":
    main()
