# SPDX-License-Identifier: GPL-3.0-or-later
"""An AT-SPI client that sees the program as a screen reader does.

It runs inside libatspi's own event loop (Atspi.event_main), as Orca does:
only there does libatspi keep the states it has read and update them from the
events the program sends, so a state the program changes without an event
stays stale here as it does in a screen reader. Every event of the kinds a
screen reader follows is recorded with what its source said at that moment.
"""

import sys
import time

try:
    import gi
    gi.require_version('Atspi', '2.0')
    from gi.repository import Atspi, GLib
except (ImportError, ValueError) as e:
    # Debian's python3 with python3-gi and gir1.2-atspi-2.0 (debian-packages.txt).
    raise SystemExit(f'FAIL: no AT-SPI bindings for {sys.executable} ({e}); '
                     'install the test packages of debian-packages.txt (make deps)')

APP_NAME = 'Зелгарин матриц'

EVENT_TYPES = (
    'object:state-changed',
    'object:children-changed',
    'object:property-change:accessible-name',
    'object:property-change:accessible-description',
    'object:text-changed',
    'object:text-caret-moved',
    'object:text-selection-changed',
    'object:announcement',
    'focus:',
    'window:activate',
    'window:deactivate',
    'window:create',
)

S = Atspi.StateType
R = Atspi.Role


class Event:
    def __init__(self, e):
        self.time = time.monotonic()
        self.type = e.type
        self.detail1 = e.detail1
        self.source = e.source
        self.role = R.INVALID
        self.name = self.description = ''
        try:
            self.role = e.source.get_role()
            self.name = e.source.get_name() or ''
            self.description = e.source.get_description() or ''
        except GLib.Error:
            pass  # the object went away meanwhile

    def __repr__(self):
        return f'{self.type}({self.detail1}) {role_name(self.role)} {self.name!r}'


def role_name(role):
    return Atspi.role_get_name(role) if role != R.INVALID else '?'


def safe(fn, default=None):
    try:
        return fn()
    except GLib.Error:
        return default


def name_of(obj):
    return safe(obj.get_name, '') or ''


def description_of(obj):
    return safe(obj.get_description, '') or ''


def text_of(obj):
    """The whole text of an object with a text interface, else ''."""
    if 'Text' not in (safe(obj.get_interfaces) or []):
        return ''
    return safe(lambda: Atspi.Text.get_text(obj, 0, Atspi.Text.get_character_count(obj)), '') or ''


def states(obj):
    """The states as this client knows them (cached, kept up by events)."""
    st = safe(obj.get_state_set)
    return st if st is not None else Atspi.StateSet.new([])


def has(obj, state):
    return states(obj).contains(state)


def describe(obj):
    s = states(obj)
    flags = [n for n, st in (('showing', S.SHOWING), ('visible', S.VISIBLE),
                             ('focused', S.FOCUSED), ('active', S.ACTIVE))
             if s.contains(st)]
    return f'{role_name(safe(obj.get_role, R.INVALID))} {name_of(obj)!r} [{", ".join(flags)}]'


class Client:
    def __init__(self):
        Atspi.init()
        self.events = []
        self._listener = Atspi.EventListener.new(self._on_event)
        for t in EVENT_TYPES:
            self._listener.register(t)
        self._ctx = GLib.MainContext.default()

    def _on_event(self, e):
        self.events.append(Event(e))

    # --- running ---------------------------------------------------------

    def run(self, body):
        """Runs body() inside libatspi's event loop; returns what it returns."""
        outcome = {}

        def start():
            try:
                outcome['value'] = body()
            except BaseException as ex:  # handed back to the caller below
                outcome['error'] = ex
            Atspi.event_quit()
            return False

        GLib.idle_add(start)
        Atspi.event_main()
        if 'error' in outcome:
            raise outcome['error']
        return outcome.get('value')

    def pump(self, seconds):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            if not self._ctx.iteration(False):
                time.sleep(0.005)

    def wait(self, predicate, timeout, step=0.02):
        """Pumps events until predicate() is true (returns its value) or timeout passes (None)."""
        end = time.monotonic() + timeout
        while True:
            while self._ctx.iteration(False):
                pass
            value = predicate()
            if value:
                return value
            if time.monotonic() >= end:
                return None
            time.sleep(step)

    def settle(self, quiet=0.3, timeout=10.0):
        """Pumps until no event has come for `quiet` seconds (or timeout passes)."""
        end = time.monotonic() + timeout
        last, seen = time.monotonic(), len(self.events)
        while time.monotonic() < end:
            self.pump(0.02)
            if len(self.events) != seen:
                last, seen = time.monotonic(), len(self.events)
            elif time.monotonic() - last >= quiet:
                return True
        return False

    def mark(self):
        """A position in the event record: what happens after it is new."""
        return len(self.events)

    def since(self, mark, prefix=''):
        return [e for e in self.events[mark:] if e.type.startswith(prefix)]

    # --- finding ---------------------------------------------------------

    def application(self, pid=None):
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = safe(lambda: desktop.get_child_at_index(i))
            if not app or name_of(app) != APP_NAME:
                continue
            if pid is None or safe(app.get_process_id) == pid:
                return app
        return None

    @staticmethod
    def windows(app):
        return [w for w in (safe(lambda: app.get_child_at_index(i))
                            for i in range(safe(app.get_child_count, 0))) if w]

    @staticmethod
    def walk(root, into_tables=False):
        """Every object under root (tables are not entered unless asked)."""
        out = []
        stack = [root]
        while stack:
            obj = stack.pop()
            out.append(obj)
            role = safe(obj.get_role, R.INVALID)
            if role == R.TABLE and not into_tables:
                continue
            n = safe(obj.get_child_count, 0)
            for i in reversed(range(n)):
                c = safe(lambda: obj.get_child_at_index(i))
                if c:
                    stack.append(c)
        return out

    @classmethod
    def find(cls, root, role=None, name=None, pred=None):
        for obj in cls.walk(root):
            if role is not None and safe(obj.get_role) != role:
                continue
            if name is not None and name_of(obj) != name:
                continue
            if pred is not None and not pred(obj):
                continue
            return obj
        return None

    @classmethod
    def find_all(cls, root, role=None, pred=None):
        return [o for o in cls.walk(root)
                if (role is None or safe(o.get_role) == role) and (pred is None or pred(o))]

    @staticmethod
    def centre(obj):
        r = Atspi.Component.get_extents(obj, Atspi.CoordType.SCREEN)
        return r.x + r.width // 2, r.y + r.height // 2

    @staticmethod
    def refresh(obj):
        """Drops what is cached of obj, as a client reading it anew would."""
        safe(obj.clear_cache)
