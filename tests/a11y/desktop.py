# SPDX-License-Identifier: GPL-3.0-or-later
"""A private desktop for looking at the program as a screen reader does.

Starts a virtual X server, a window manager (without one no window becomes
active, and focus after a window closes cannot be judged), and a private D-Bus
session bus on which the accessibility bus is activated on demand. Every
process started here gets a process group of its own, so that what the bus
activates (the accessibility bus launcher, its bus, the registry) goes down
with it; stop() ends them all by their ids, and runs on exit and on SIGTERM
(a CTest timeout) too.
"""

import atexit
import os
import select
import shutil
import signal
import subprocess
import tempfile
import time


class SetupError(RuntimeError):
    """The desktop or the program could not be started."""


def _read_line(fd, timeout, what):
    """Reads one line that a child writes to the pipe fd, within timeout seconds."""
    data = b''
    end = time.monotonic() + timeout
    while not data.endswith(b'\n'):
        left = end - time.monotonic()
        if left <= 0:
            raise SetupError(f'{what} did not start within {timeout} s')
        ready, _, _ = select.select([fd], [], [], left)
        if not ready:
            continue
        chunk = os.read(fd, 4096)
        if not chunk:
            raise SetupError(f'{what} exited before it was ready')
        data += chunk
    return data.decode().strip()


class Desktop:
    def __init__(self, size='1280x1024x24', log_dir=None):
        self.size = size
        self.tmp = tempfile.mkdtemp(prefix='zelgarin-a11y-')
        os.chmod(self.tmp, 0o700)
        self.log_dir = log_dir or self.tmp
        self.procs = []      # (name, Popen), in order of start
        self.env = {}
        self._stopped = False
        atexit.register(self.stop)
        self._old_term = signal.signal(signal.SIGTERM, self._on_term)

    def _on_term(self, signum, frame):
        self.stop()
        raise SystemExit(128 + signum)

    def _log(self, name):
        return open(os.path.join(self.log_dir, name + '.log'), 'wb')

    def _spawn(self, name, argv, env, pass_fds=()):
        try:
            proc = subprocess.Popen(argv, env=env, stdin=subprocess.DEVNULL,
                                    stdout=self._log(name), stderr=subprocess.STDOUT,
                                    pass_fds=pass_fds, start_new_session=True)
        except FileNotFoundError:
            raise SetupError(f'{argv[0]} is missing: install the test packages of '
                             'debian-packages.txt (make deps)') from None
        self.procs.append((name, proc))
        return proc

    def base_env(self):
        """The environment every process here runs in: this desktop only."""
        env = dict(os.environ)
        # An accessibility bus of the user's own session must not be reached.
        for var in ('AT_SPI_BUS_ADDRESS', 'DBUS_SESSION_BUS_ADDRESS', 'WAYLAND_DISPLAY',
                    'SESSION_MANAGER', 'XAUTHORITY'):
            env.pop(var, None)
        env['XDG_RUNTIME_DIR'] = self.tmp
        env.update(self.env)
        return env

    def start(self):
        # X server: it writes its display number once it accepts clients.
        rfd, wfd = os.pipe()
        try:
            self._spawn('xvfb', ['Xvfb', '-displayfd', str(wfd), '-screen', '0', self.size,
                                 '-nolisten', 'tcp', '-noreset'], self.base_env(), (wfd,))
            os.close(wfd)
            display = _read_line(rfd, 20, 'Xvfb')
        finally:
            os.close(rfd)
        self.env['DISPLAY'] = ':' + display

        self._spawn('openbox', ['openbox', '--sm-disable'], self.base_env())

        # Session bus, listening in the private folder; the accessibility bus
        # launcher it activates inherits DISPLAY and XDG_RUNTIME_DIR from it.
        rfd, wfd = os.pipe()
        try:
            self._spawn('dbus', ['dbus-daemon', '--session', '--nofork', '--nopidfile',
                                 '--address=unix:dir=' + self.tmp,
                                 f'--print-address={wfd}'], self.base_env(), (wfd,))
            os.close(wfd)
            self.env['DBUS_SESSION_BUS_ADDRESS'] = _read_line(rfd, 20, 'dbus-daemon')
        finally:
            os.close(rfd)
        self.wait_for_window_manager()
        return self

    def wait_for_window_manager(self, timeout=20):
        """Openbox is ready once it has set the root window's _NET_SUPPORTING_WM_CHECK."""
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            r = subprocess.run(['xprop', '-root', '_NET_SUPPORTING_WM_CHECK'],
                               env=self.base_env(), capture_output=True, text=True)
            if r.returncode == 0 and 'window id' in r.stdout:
                return
            self.check_alive()
            time.sleep(0.05)
        raise SetupError(f'openbox did not start within {timeout} s')

    def check_alive(self):
        for name, proc in self.procs:
            if proc.poll() is not None:
                raise SetupError(f'{name} exited with status {proc.returncode}')

    def spawn(self, name, argv, extra_env=None):
        """Starts a program on this desktop (it is ended by stop())."""
        env = self.base_env()
        env.update(extra_env or {})
        return self._spawn(name, argv, env)

    def program_env(self):
        """What the program itself needs to speak AT-SPI on the private bus."""
        return {
            'QT_QPA_PLATFORM': 'xcb',
            'QT_LINUX_ACCESSIBILITY_ALWAYS_ON': '1',
            # Leaks of Qt and D-Bus at exit are not what is looked at here.
            'ASAN_OPTIONS': 'detect_leaks=0',
        }

    def xdotool(self, *args):
        try:
            subprocess.run(['xdotool', *args], env=self.base_env(), check=True,
                           stdout=subprocess.DEVNULL)
        except FileNotFoundError:
            raise SetupError('xdotool is missing: install the test packages of '
                             'debian-packages.txt (make deps)') from None

    def stop(self):
        if self._stopped:
            return
        self._stopped = True
        # Last started first: the program, then the bus with what it activated,
        # the window manager and the X server.
        for name, proc in reversed(self.procs):
            self._end_group(proc)
        for name, proc in self.procs:
            try:
                proc.wait(timeout=5)
            except subprocess.TimeoutExpired:
                pass
        shutil.rmtree(self.tmp, ignore_errors=True)
        signal.signal(signal.SIGTERM, self._old_term or signal.SIG_DFL)

    @staticmethod
    def _end_group(proc):
        pgid = proc.pid  # each was started as the leader of its own group
        for sig, grace in ((signal.SIGTERM, 3.0), (signal.SIGKILL, 2.0)):
            try:
                os.killpg(pgid, sig)
            except ProcessLookupError:
                return
            end = time.monotonic() + grace
            while time.monotonic() < end:
                proc.poll()  # reaps the leader
                if not _group_alive(pgid):
                    return
                time.sleep(0.05)


def _group_alive(pgid):
    """Whether a process that is not a zombie is left in the group pgid."""
    for entry in os.listdir('/proc'):
        if not entry.isdigit():
            continue
        try:
            with open(f'/proc/{entry}/stat') as f:
                fields = f.read().rsplit(')', 1)[1].split()
        except OSError:
            continue
        # After the name: state, parent, process group.
        if int(fields[2]) == pgid and fields[0] != 'Z':
            return True
    return False
