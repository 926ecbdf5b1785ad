#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader gets from the running program, over AT-SPI.

Runs the real program on a private desktop (desktop.py) and drives it with
real X keys and clicks, while a client inside libatspi's event loop
(client.py) follows it as Orca does. Each check prints one line, PASS or FAIL
with what was seen; the run fails if any check fails (see Checks for the
known faults).

Usage: atspi_test.py PROGRAM [--log-dir DIR] [--verbose] [--known-fault ID ...]
"""

import argparse
import os
import re
import sys
import time
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import Desktop, SetupError  # noqa: E402
# Importing connects to nothing: the client joins the bus when it is made.
from client import (Atspi, Client, R, S, describe, description_of, has, name_of,  # noqa: E402
                    role_name, safe, states, text_of)

# How long the program may take to react to one step (it runs under the
# sanitizers here); a step that takes longer is a failure, not a hang.
STEP = 10.0

# The exercise menu's kinds, as "Варианты для класса" names its check boxes.
KINDS = ['Умножение матрицы на число', 'Сложение двух матриц', 'Умножение двух матриц',
         'Вычитание двух матриц', 'Определитель матрицы']


class Checks:
    """Each check prints one line. A check listed as a known fault that fails
    prints XFAIL and does not fail the run; one that passes prints XPASS and
    fails it, so that the list is shortened when a fault is mended."""

    def __init__(self, known_faults=()):
        self.known = set(known_faults)
        self.results = []   # (id, PASS / FAIL / XPASS / XFAIL)

    def check(self, key, name, ok, seen):
        known = key in self.known
        if ok and not known:
            outcome, line = 'PASS', name
        elif ok:
            outcome, line = 'XPASS', f'{name} -- a known fault no longer seen: take it off the list'
        elif known:
            outcome, line = 'XFAIL', f'{name} -- known fault -- {seen}'
        else:
            outcome, line = 'FAIL', f'{name} -- {seen}'
        self.results.append((key, outcome))
        print(f'{outcome} [{key}]: {line}', flush=True)
        return ok


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('program')
    ap.add_argument('--log-dir')
    ap.add_argument('--verbose', action='store_true')
    ap.add_argument('--known-fault', action='append', default=[], metavar='ID',
                    help='a check expected to fail for now (repeatable)')
    args = ap.parse_args()
    if args.log_dir:
        os.makedirs(args.log_dir, exist_ok=True)

    started = time.monotonic()
    checks = Checks(args.known_fault)
    desktop = Desktop(log_dir=args.log_dir)
    try:
        desktop.start()
        # This process is the screen reader: it lives on the private desktop.
        os.environ.update(desktop.base_env())
        client = Client()
        program = desktop.spawn('program', [os.path.abspath(args.program)], desktop.program_env())
        session = Session(desktop, client, program, checks, args.verbose)
        client.run(session.run)
    except SetupError as e:
        checks.check('session', 'the session goes on to its end', False, e)
    except Exception:  # a fault of this script is a failure too, and said so
        traceback.print_exc()
        checks.check('session', 'the session goes on to its end', False, 'see the traceback above')
    finally:
        desktop.stop()
    failed = sum(1 for _, outcome in checks.results if outcome in ('FAIL', 'XPASS'))
    passed = sum(1 for _, outcome in checks.results if outcome == 'PASS')
    known = sum(1 for _, outcome in checks.results if outcome == 'XFAIL')
    print(f'atspi: {passed} passed, {failed} failed', flush=True)
    print(f'({known} known faults seen, {time.monotonic() - started:.1f} s)', flush=True)
    return 1 if failed else 0


class Session:
    def __init__(self, desktop, client, program, checks, verbose):
        self.d = desktop
        self.c = client
        self.program = program
        self.checks = checks
        self.verbose = verbose
        self.app = None
        self.main = None

    # --- acting as a user --------------------------------------------------

    def keys(self, *keys):
        self.alive()
        self.d.xdotool('key', '--delay', '30', *keys)

    def type(self, text):
        self.alive()
        self.d.xdotool('type', '--delay', '30', '--', text)

    def click(self, obj):
        self.alive()
        x, y = self.c.centre(obj)
        self.d.xdotool('mousemove', str(x), str(y), 'click', '1')

    def alive(self):
        if self.program.poll() is not None:
            raise SetupError(f'the program exited with status {self.program.returncode}')
        self.d.check_alive()

    def log(self, what):
        if self.verbose:
            print('   ', what, flush=True)

    # --- the session ---------------------------------------------------------

    def run(self):
        c = self.c
        self.app = c.wait(lambda: c.application(self.program.pid), 30)
        if not self.app:
            raise SetupError('the program did not appear on the accessibility bus')
        # The main window comes up active with a control focused.
        start = self.wait_focus(0)
        if not start:
            raise SetupError('no control of the program took the focus')
        self.main = self.window_of(start)
        self.theory_page()
        self.same_screen_result()
        self.solution_methods()
        self.exercise()
        self.wrong_answers()
        self.result_window()
        self.about_window()
        self.variants_window()
        self.row_operations()

    def theory_page(self):
        # Start, then the action chooser: the sum of two matrices, third below
        # the first choice; "Далее" shows its theory page.
        m = self.c.mark()
        self.keys('Return')
        radio = self.need(self.wait_focus(m, role=R.RADIO_BUTTON), 'the action chooser did not take the focus')
        self.review()
        labels = labelled_by(radio) + [name_of(p) for p in ancestors(radio) if safe(p.get_role) in
                                      (R.PANEL, R.GROUPING, R.FILLER)]
        self.checks.check('chooser-label', 'chooser: "Выберите действие:" labels its radio buttons',
                          'Выберите действие:' in labels, f'labels of {describe(radio)}: {labels}')
        m = self.c.mark()
        self.keys('Down', 'Down', 'Down', 'Tab', 'Return')
        focus = self.need(self.wait_focus(m, name='Упражнение'), 'the theory page did not take the focus')
        page = self.need(safe(focus.get_parent), 'the focused button has no screen')
        parts = [o for o in Client.walk(page)
                 if o is not page and safe(o.get_role) in (R.LABEL, R.IMAGE, R.STATIC, R.TEXT)]
        hidden = [describe(o) for o in parts if not (has(o, S.SHOWING) and has(o, S.VISIBLE))]
        text = any('Суммой двух матриц A и B одного размера' in name_of(o) + text_of(o) for o in parts)
        pictures = [o for o in parts if safe(o.get_role) == R.IMAGE]
        self.theory_parts = parts
        self.checks.check('theory-visible', 'theory page shown by a screen switch: its text and pictures are showing and visible',
                          parts and text and pictures and not hidden,
                          f'text found: {text}, pictures: {len(pictures)}, not showing and visible: {hidden}')
        self.checks.check('picture-names', 'theory page: every picture has a name',
                          pictures and all(name_of(o).strip() for o in pictures),
                          [describe(o) for o in pictures])
        self.checks.check('picture-what', 'theory page: a picture is named by what it is ("Формула ...") '
                          'and its reading is in its description',
                          pictures and all(name_of(o).startswith('Формула ') and description_of(o)
                                           for o in pictures),
                          [f'{name_of(o)!r}: {description_of(o)[:40]!r}' for o in pictures])

    def same_screen_result(self):
        # The determinant calculator: order 2, the matrix (1 2 / 3 4), whose
        # determinant is 1*4 - 2*3 = -2.
        m = self.c.mark()
        self.menu('Работа с матрицами', 'Определитель матрицы')
        field = self.need(self.wait_focus(m, role=R.TEXT), 'the order field did not take the focus')
        hidden = [e.source for e in self.c.since(m, 'object:state-changed:visible') if not e.detail1]
        missed = [describe(o) for o in self.theory_parts if o not in hidden]
        self.checks.check('theory-hidden', 'leaving a theory page sends "not visible" for its text and pictures',
                          self.theory_parts and not missed, f'no "not visible" change for {missed}')
        self.review()
        self.type('2')
        m = self.c.mark()
        self.type('x')
        self.checks.check('refused-key-announced', 'a key the field refuses is announced with what it takes',
                          self.wait_announced(m, 'Можно вводить только цифры'), self.heard(m))
        m = self.c.mark()
        self.keys('Tab')
        self.need(self.wait_focus(m, name='Создать матрицу'), 'Tab did not reach "Создать матрицу"')
        self.keys('Return')
        screen = safe(field.get_parent)
        grid = self.need(self.c.wait(lambda: Client.find(screen, R.TABLE, pred=lambda o: has(o, S.SHOWING)), STEP),
                         'no grid appeared')
        # The caption's Latin A reads as the Cyrillic А of the other screens.
        self.checks.check('names-spoken', 'a caption\'s letter reads the same on every screen ("Исходная матрица а")',
                          name_of(grid) == 'Исходная матрица а', repr(name_of(grid)))
        cell = self.need(safe(lambda: Atspi.Table.get_accessible_at(grid, 0, 0)), 'the grid has no first cell')
        self.checks.check('empty-cell', 'an empty grid cell reads "пусто"',
                          'пусто' in name_of(cell) + text_of(cell), describe(cell))
        m = self.c.mark()
        self.click(cell)
        self.need(self.wait_focus(m), 'a click on the grid did not move the focus')
        # The create step left the focus on this cell already, so the click
        # may open its editor by itself, before the key.
        self.type('1')
        editor = self.c.wait(lambda: next((e for e in self.c.since(m) if is_focus(e) and e.role == R.TEXT), None),
                             STEP)
        grid_name = name_of(grid)
        self.checks.check('cell-editor-name', 'the cell editor is named by its grid, row and column',
                          editor and grid_name in editor.name and re.search(r'строк\w* 1\b', editor.name)
                          and re.search(r'столб\w* 1\b', editor.name),
                          f'grid {grid_name!r}, editor ' + (repr(editor.name) if editor else 'never focused'))
        self.keys('Right')
        self.type('2')
        self.keys('Down')
        self.type('4')
        self.keys('Left', 'Left')
        self.type('3')
        self.c.settle()
        result = self.need(Client.find(screen, R.PUSH_BUTTON, 'Результат'), 'no "Результат" button')
        m = self.c.mark()
        self.click(result)
        said = self.wait_announced(m, '-2')
        self.need(self.c.wait(lambda: Client.find(screen, R.TEXT, pred=lambda o: text_of(o) == '-2' and has(o, S.SHOWING)), STEP),
                  'the determinant -2 was not shown')
        self.checks.check('result-announced', 'same-screen result (determinant -2) is announced when "Результат" is pressed',
                          said, self.heard(m))
        focus = self.focused()
        self.checks.check('result-focus', 'after "Результат" the focus is on the result',
                          focus and '-2' in carried(focus) + text_of(focus), self.describe(focus))
        self.result_field(m, focus)

    def result_field(self, m, field):
        """The determinant's field after "Результат": heard whole, once, in words."""
        c = self.c
        value = text_of(field)
        count = safe(lambda: Atspi.Text.get_character_count(field), 0)
        runs = [safe(lambda o=o: Atspi.Text.get_attribute_run(field, o, False)) for o in range(count)]
        whole = value == '-2' and all(r and r.start_offset == 0 and r.end_offset == count for r in runs)
        self.checks.check('result-whole', 'the result field\'s text is one run of its whole value (a reader '
                          'joining runs of no length drops the last digit)', whole,
                          f'text {value!r}, runs {[(r.start_offset, r.end_offset) for r in runs if r]}')
        focused = [e for e in c.since(m) if is_focus(e) and e.source == field]
        carets = [i for i, e in enumerate(c.events[m:]) if e.type == 'object:text-caret-moved' and e.source == field]
        first_focus = next((i for i, e in enumerate(c.events[m:]) if is_focus(e) and e.source == field), None)
        said = focused[-1] if focused else None
        self.checks.check('result-announced-once', 'the determinant\'s field is announced by its focus, with its '
                          'name and working in words ending in the value, and a caret move after it',
                          said and said.name == 'определитель а равно' and said.description.endswith('равно минус 2')
                          and first_focus is not None and carets and carets[-1] > first_focus,
                          f'focus: {said!r} {said.description if said else ""!r}, caret moves at {carets}, '
                          f'focus at {first_focus}')
        self.checks.check('description-words', 'the working is read in words: no subscript, "·" or "−"',
                          said and not re.search('[\u2080-\u2089\u00b7\u2212]', said.description),
                          said.description if said else 'no focus')
        self.checks.check('result-unselected', 'the result field is not selected (no "выделен", no "Текст не выделен.")',
                          safe(lambda: Atspi.Text.get_n_selections(field), 1) == 0,
                          f'{safe(lambda: Atspi.Text.get_n_selections(field))} selections')
        self.context_menu(field, 'the determinant\'s field')
        # "Как получено?": "Решение" says the working once, in words.
        menu = self.open_menu('shift+F10')
        if not menu:
            return
        m = c.mark()
        self.keys('Return')
        text = self.wait_focus(m, role=R.TEXT, pred=lambda o: name_of(o) == 'Решение')
        words = text_of(text) if text else ''
        self.checks.check('solution-once', '"Решение" is read once: its text in words, no description',
                          text and not description_of(text) and words.startswith('определитель а равно')
                          and not re.search('[\u2080-\u2089\u00b7\u2212]', words),
                          f'{self.describe(text)}: {words[:80]!r}, description {description_of(text)[:40] if text else ""!r}')
        m = c.mark()
        self.keys('Escape')
        back = self.wait_focus(m, pred=lambda o: o == field)
        self.checks.check('solution-back-field', 'Escape in "Решение" gives the focus back to the field',
                          back, f'focus after Escape: {self.describe(self.focused())}')

    def tab_to(self, pred, tries=8):
        """Tabs on until the focus is on what pred takes (a grid is left with
        Ctrl+Tab, since its Tab walks its cells); returns it, or None."""
        for _ in range(tries):
            focus = self.focused()
            if focus is not None and pred(focus):
                return focus
            in_grid = focus is not None and R.TABLE in (safe(focus.get_role), safe(lambda: focus.get_parent().get_role()))
            m = self.c.mark()
            self.keys('ctrl+Tab' if in_grid else 'Tab')
            self.log(f'Tab: {self.describe(self.wait_focus(m, timeout=2))}')
        focus = self.focused()
        return focus if focus is not None and pred(focus) else None

    def open_menu(self, key):
        """Opens the focused control's context menu by key; the item that takes the focus."""
        m = self.c.mark()
        self.keys(key)
        return self.wait_focus(m, role=R.MENU_ITEM, timeout=3)

    def context_menu(self, control, what):
        """The Menu key and Shift+F10 open a menu a screen reader hears: its first item takes the focus."""
        for key, label in (('shift+F10', 'Shift+F10'), ('Menu', 'the Menu key')):
            item = self.open_menu(key)
            self.checks.check(f'menu-focus-{label.split()[-1].lower()}',
                              f'{label} on {what}: the menu opens with "Как получено?" focused',
                              item and name_of(item) == 'Как получено?', f'focused: {self.describe(item)}')
            m = self.c.mark()
            self.keys('Escape')
            self.wait_focus(m, pred=lambda o: o == control, timeout=3)

    def solution_methods(self):
        # "Как получено?" on the determinant -2 by the keyboard (the Menu key
        # opens the menu on it, Return), then the working by row reduction.
        m = self.c.mark()
        self.keys('Menu')
        self.need(self.c.wait(lambda: next(
            (e for e in self.c.since(m, 'object:state-changed:showing')
             if e.detail1 and e.role in (R.POPUP_MENU, R.MENU)), None), STEP),
            'the Menu key opened no menu on the determinant')
        m = self.c.mark()
        self.keys('Return')
        text = self.need(self.wait_focus(m, role=R.TEXT, name='Решение'),
                         '"Как получено?" did not bring the working into focus')
        window = self.window_of(text)
        self.review(window)
        # Qt on Linux gives a combo box its current item as name; a screen
        # reader names it by the label it is labelled by.
        boxes = [o for o in Client.walk(window) if safe(o.get_role) == R.COMBO_BOX]
        chooser = next((o for o in boxes if 'Способ решения:' in labelled_by(o)), None)
        self.checks.check('solution-chooser', '"Решение" of a determinant has a chooser labelled "Способ решения:" '
                          'that reads the method shown',
                          chooser is not None and name_of(chooser) == 'Разложение по первому столбцу',
                          ', '.join(f'{describe(o)} labelled by {labelled_by(o)}' for o in boxes) or 'no combo box')
        m = self.c.mark()
        self.keys('shift+Tab')
        self.need(self.wait_focus(m, role=R.COMBO_BOX), 'Shift+Tab from the working did not reach the chooser')
        self.keys('End')
        m = self.c.mark()
        self.keys('Tab')
        text = self.need(self.wait_focus(m, role=R.TEXT, name='Решение'), 'Tab did not lead back to the working')
        self.c.settle()
        # Down walks the working as a screen reader reads it: the line at the caret.
        self.keys('ctrl+Home')
        read = []
        for _ in range(16):
            self.c.pump(0.1)
            offset = safe(lambda: Atspi.Text.get_caret_offset(text), -1)
            line = safe(lambda: Atspi.Text.get_text_at_offset(text, offset, Atspi.TextBoundaryType.LINE_START))
            read.append((line.content if line else '').strip())
            self.keys('Down')
        self.log('lines read: ' + ' | '.join(read))
        step = next((i for i, line in enumerate(read) if line.startswith('Из строки 2 вычли строку 1')), None)
        last = next((i for i, line in enumerate(read)
                     if line == 'определитель а равно 1 умножить на минус 2 равно минус 2'), None)
        # A line that wraps is read whole, in words, on each of its screen
        # lines; Down then goes on to the next line.
        walked = [] if last is None else [line for i, line in enumerate(read[:last + 1])
                                          if i == 0 or line != read[i - 1]]
        self.checks.check('solution-lines', 'each step of the working is a line that Down reaches and a screen reader reads',
                          step is not None and last is not None and step < last and len(walked) >= 6,
                          'lines read: ' + ' | '.join(read))
        m = self.c.mark()
        self.keys('Escape')
        self.need(self.wait_focus(m, pred=lambda o: self.window_of(o) == self.main),
                  'Escape did not bring the focus back from "Решение"')

    def exercise(self):
        m = self.c.mark()
        self.menu('Проверь себя', 'Определитель матрицы')
        first = self.need(self.wait_focus(m, pred=self.outside_main),
                          'the exercise window took no focus')
        window = self.window_of(first)
        self.log(f'exercise opened: focus on {describe(first)}')
        self.review(window)
        self.checks.check('exercise-window', 'the exercise window is a window named "Проверь себя" with its topic',
                          safe(window.get_role) in (R.FRAME, R.WINDOW, R.DIALOG)
                          and 'Проверь себя' in name_of(window) and 'определитель' in name_of(window).lower(),
                          describe(window))
        task = self.need(Client.find(window, R.TABLE), 'the exercise shows no task grid')
        matrix = read_table(task)
        answer = str(determinant(matrix))
        self.log(f'task {matrix}, determinant {answer}')
        box = self.need(self.answer_box(window), 'the exercise has no answer box')
        m = self.c.mark()
        self.click(box)
        # The window may have opened with the focus there already.
        self.need(self.wait_focus(m, role=R.TEXT, timeout=2) or has(box, S.FOCUSED),
                  'a click on the answer box did not focus it')
        self.type(answer)
        self.c.settle()
        check = self.need(Client.find(window, R.PUSH_BUTTON, 'Проверить'), 'no "Проверить" button')
        m = self.c.mark()
        self.click(check)
        said = self.wait_announced(m, 'Все правильно!')
        verdicts = self.c.wait(lambda: [e.name for e in self.c.since(m, 'object:state-changed:showing')
                                        if e.detail1 and e.name in ('Все правильно!', 'У вас ошибка!')], STEP)
        self.need(verdicts == ['Все правильно!'], f'the verdict shown was {verdicts}, not "Все правильно!"')
        self.checks.check('verdict-announced', 'exercise verdict ("Все правильно!" for the right determinant) is announced',
                          said, self.heard(m))
        boxes = [name_of(o) for o in Client.find_all(window, R.TEXT, pred=lambda o: has(o, S.SHOWING))]
        self.checks.check('answer-names', 'the determinant exercise\'s boxes are "ваш ответ" and "правильный ответ"',
                          sorted(n.lower() for n in boxes) == ['ваш ответ', 'правильный ответ'], boxes)

        # Back to the main window, then the same exercise again.
        again = self.reopen(window, 'Определитель матрицы')
        self.checks.check('reopen-same-focus', 'determinant exercise opened a second time: the focus is where the first opening put it',
                          again is not None and again == first,
                          f'first opening: {describe(first)}, second: {self.describe(again)}')
        self.back(window)

        # The exercise on k·A puts the focus into its answer grid when it opens.
        m = self.c.mark()
        self.menu('Проверь себя', 'Умножение матрицы на число')
        first = self.need(self.wait_focus(m, pred=self.outside_main), 'the exercise window took no focus')
        window = self.window_of(first)
        self.log(f'k·A exercise opened: focus on {describe(first)}')
        again = self.reopen(window, 'Умножение матрицы на число')
        self.checks.check('reopen-answer-focus', 'k·A exercise opened a second time: the focus is in its answer',
                          again is not None and self.is_answer(again),
                          f'first opening: {describe(first)}, second: {self.describe(again)}')
        m = self.c.mark()
        self.keys('Escape')
        left = self.wait_focus(m, pred=lambda o: self.window_of(o) == self.main, timeout=3)
        self.checks.check('exercise-escape', 'Escape in an exercise window is "Назад"', left,
                          f'focus after Escape: {self.describe(self.focused())}')
        if not left:
            self.back(window)

    def wrong_answers(self):
        """A wrong product and a wrong determinant: the answers stay reachable, read-only, wrong cells heard."""
        m = self.c.mark()
        self.menu('Проверь себя', 'Умножение двух матриц')
        first = self.need(self.wait_focus(m, pred=self.outside_main), 'the product exercise took no focus')
        window = self.window_of(first)
        self.review(window)
        tables = [t for t in Client.find_all(window, R.TABLE) if has(t, S.SHOWING)]
        answer = self.need(next((t for t in tables if name_of(t) == 'Ваш ответ'), None), 'no answer grid')
        a = read_table(next(t for t in tables if name_of(t) == 'Исходная матрица а'))
        b = read_table(next(t for t in tables if name_of(t) == 'Исходная матрица бэ'))
        product = [[sum(a[i][k] * b[k][j] for k in range(len(b))) for j in range(len(b[0]))] for i in range(len(a))]
        rows, cols = len(product), len(product[0])
        product[rows - 1][cols - 1] += 1  # one cell wrong
        self.click(Atspi.Table.get_accessible_at(answer, 0, 0))
        for i in range(rows):
            for j in range(cols):
                self.type(str(product[i][j]))
                self.keys('Tab')
        self.c.settle()
        m = self.c.mark()
        self.click(self.need(Client.find(window, R.PUSH_BUTTON, 'Проверить'), 'no "Проверить"'))
        verdict = self.need(self.wait_focus(m, pred=lambda o: name_of(o).startswith('У вас ошибка!')),
                            'the wrong verdict did not take the focus')
        self.checks.check('verdict-count', 'the wrong verdict tells how many cells are wrong, in its name '
                          '(a label\'s description is not read)',
                          name_of(verdict) == f'У вас ошибка! Неверных клеток: 1 из {rows * cols}.', repr(name_of(verdict)))
        reached = self.tab_to(lambda o: o == answer or safe(o.get_parent) == answer)
        cell = safe(lambda: Atspi.Table.get_accessible_at(answer, rows - 1, cols - 1))
        self.checks.check('answer-reachable', 'after "Проверить" Tab reaches the answer grid, enabled',
                          reached and has(answer, S.ENABLED) or False,
                          f'reached: {self.describe(reached)}, grid: {describe(answer)}')
        self.checks.check('answer-wrong-cell', 'the wrong answer cell reads ", неверно"',
                          cell and name_of(cell) == f'{product[rows - 1][cols - 1]}, неверно', self.describe(cell))
        self.back(window)

        m = self.c.mark()
        self.menu('Проверь себя', 'Определитель матрицы')
        first = self.need(self.wait_focus(m, pred=self.outside_main), 'the determinant exercise took no focus')
        window = self.window_of(first)
        task = self.need(Client.find(window, R.TABLE), 'no task grid')
        wrong = str(determinant(read_table(task)) + 1)
        box = self.need(self.answer_box(window), 'no answer box')
        self.click(box)
        self.type(wrong)
        self.c.settle()
        m = self.c.mark()
        self.click(self.need(Client.find(window, R.PUSH_BUTTON, 'Проверить'), 'no "Проверить"'))
        self.need(self.wait_focus(m, pred=lambda o: name_of(o).startswith('У вас ошибка!')),
                  'the wrong verdict did not take the focus')
        reached = self.tab_to(lambda o: o == box)
        self.checks.check('answer-box-wrong', 'after "Проверить" Tab reaches the answer box: enabled, read-only, '
                          'unselected, "неверно"',
                          reached and has(box, S.ENABLED) and has(box, S.READ_ONLY) and description_of(box) == 'неверно'
                          and safe(lambda: Atspi.Text.get_n_selections(box), 1) == 0 or False,
                          f'reached: {self.describe(reached)}, {describe(box)}, {description_of(box)!r}')
        self.back(window)

    def back(self, window):
        """Leaves an exercise window by its "Назад" button."""
        button = self.need(Client.find(window, R.PUSH_BUTTON, 'Назад'), 'no "Назад" button')
        m = self.c.mark()
        self.click(button)
        self.need(self.wait_focus(m, pred=lambda o: self.window_of(o) != window),
                  '"Назад" gave the focus to no other window')

    def reopen(self, window, item):
        """Leaves an exercise window and opens it again; returns where the focus then is."""
        self.back(window)
        m = self.c.mark()
        self.menu('Проверь себя', item)
        return self.wait_focus(m, pred=lambda o: self.window_of(o) == window)

    def result_window(self):
        # The sum of two 1x1 matrices, 1 + 2, opens its result window.
        m = self.c.mark()
        self.menu('Работа с матрицами', 'Сложение двух матриц')
        field = self.need(self.wait_focus(m, role=R.TEXT), 'the columns field did not take the focus')
        self.type('1')
        self.keys('Tab')
        self.type('1')
        self.c.settle()
        screen = safe(field.get_parent)
        self.click(self.need(Client.find(screen, R.PUSH_BUTTON, 'Создать матрицы'), 'no "Создать матрицы"'))
        grids = self.need(self.c.wait(lambda: self.showing_tables(screen, 2), STEP), 'the two grids did not appear')
        for grid, value in zip(grids, ('1', '2')):
            self.click(Atspi.Table.get_accessible_at(grid, 0, 0))
            self.type(value)
        self.c.settle()
        m = self.c.mark()
        self.click(self.need(Client.find(screen, R.PUSH_BUTTON, 'Результат'), 'no "Результат" button'))
        self.need(self.wait_focus(m, pred=self.outside_main), 'the result window took no focus')
        result = self.window_of(self.focused())
        # The result is written as one block; each cell still reads as its
        # value, then how it was obtained from the pupil's numbers.
        table = self.c.wait(lambda: next((t for t in Client.find_all(result, R.TABLE) if has(t, S.SHOWING)),
                                         None), STEP)
        cell = table and safe(lambda: Atspi.Table.get_accessible_at(table, 0, 0))
        value, working = (name_of(cell), description_of(cell)) if cell else ('', '')
        self.checks.check('result-cell', 'a result cell reads its value and how it was obtained (1 + 2)',
                          value.startswith('3') and re.search(r'1\D+2\D+3', working),
                          f'{value!r}, described as {working!r}' if cell else 'no result grid')
        grid = self.need(Client.find(result, R.TABLE), 'the result window has no grid')
        title = Client.find(result, R.LABEL, pred=lambda o: name_of(o).startswith('Сумма матриц'))
        self.checks.check('result-title-once', 'the result window\'s title labels its grid (read once, as its name)',
                          name_of(grid) == 'Сумма матриц а и бэ' and title is not None
                          and bool(safe(title.get_relation_set, [])),
                          f'grid {name_of(grid)!r}, title {self.describe(title)} with relations '
                          f'{len(safe(title.get_relation_set, []) or []) if title else None}')
        self.context_menu(grid, 'a result cell')
        item = self.open_menu('Menu')
        if item:
            m = self.c.mark()
            self.keys('Return')
            self.need(self.wait_focus(m, role=R.TEXT, pred=lambda o: name_of(o) == 'Решение'), '"Решение" did not open')
            m = self.c.mark()
            self.keys('Escape')
            back = self.wait_focus(m, pred=lambda o: o == grid)
            self.checks.check('grid-return', 'Escape in "Решение" comes back to the grid, which names its current cell',
                              back and description_of(grid) == 'строка 1, столбец 1: 3',
                              f'focus: {self.describe(self.focused())}, description {description_of(grid)!r}')
        self.escape_closes(result, 'result-escape', 'Escape closes the result window')

    def about_window(self):
        m = self.c.mark()
        self.menu('Справка', 'О программе')
        active = self.c.wait(lambda: [e for e in self.c.since(m, 'window:activate') if e.name == 'Авторы'], STEP)
        x_active = self.active_x_window()
        self.checks.check('about-active', 'the about window is active when it opens',
                          active and x_active == 'Авторы',
                          f'activated: {[e.name for e in self.c.since(m, "window:activate")]}, '
                          f'active X window: {x_active!r}')
        about = next((w for w in Client.windows(self.app) if name_of(w) == 'Авторы'), None)
        if active and about is not None:
            self.escape_closes(about, 'about-escape', 'Escape closes the about window')
        else:
            self.checks.check('about-escape', 'Escape closes the about window', False,
                              'not tried: the about window is not active')

    def variants_window(self):
        """"Варианты для класса": a window of its own, every number it asks for
        named, reached and typed into by the keyboard, the sheet read back."""
        m = self.c.mark()
        self.menu('Проверь себя', 'Варианты для класса…')
        first = self.need(self.wait_focus(m, pred=self.outside_main), 'the variants window took no focus')
        window = self.window_of(first)
        self.review(window)
        self.checks.check('variants-window', 'the variants window is a window named "Варианты для класса"',
                          safe(window.get_role) in (R.FRAME, R.WINDOW, R.DIALOG)
                          and name_of(window) == 'Варианты для класса', describe(window))
        self.checks.check('variants-first-focus', 'the variants window opens on its first kind, a check box',
                          safe(first.get_role) == R.CHECK_BOX and name_of(first) == KINDS[0], describe(first))
        boxes = sorted(name_of(o) for o in Client.find_all(window, R.CHECK_BOX, pred=lambda o: has(o, S.SHOWING)))
        self.checks.check('variants-kinds', 'the kinds are check boxes named as the exercise menu names them',
                          boxes == sorted(KINDS), boxes)
        numbers = {name_of(o) for o in Client.find_all(window, R.SPIN_BUTTON, pred=lambda o: has(o, S.SHOWING))}
        wanted = {'Число вариантов', 'Номер набора'} | {'Сколько заданий: ' + k for k in KINDS}
        self.checks.check('variants-numbers-named', 'every number of the variants window is a named spin box',
                          numbers == wanted, sorted(numbers))
        # Tab through the five kinds and their counts to the number of variants.
        m = self.c.mark()
        self.keys(*['Tab'] * 10)
        count = self.wait_focus(m, role=R.SPIN_BUTTON, name='Число вариантов')
        self.checks.check('variants-count-focus', 'Tab reaches "Число вариантов", which says its name',
                          count, f'focus: {self.describe(self.focused())}')
        sheet = Client.find(window, name='Лист с вариантами')
        if count:
            m = self.c.mark()
            self.keys('ctrl+a')
            self.type('3')
            self.keys('Tab')
            number = self.wait_focus(m, role=R.SPIN_BUTTON, name='Номер набора')
            self.checks.check('variants-number-focus', 'the next Tab reaches "Номер набора"',
                              number, f'focus: {self.describe(self.focused())}')
            self.c.settle()
            text = text_of(sheet) if sheet else ''
            self.checks.check('variants-sheet', 'the sheet, "Лист с вариантами", reads "Вариант 3" and no "Вариант 4" '
                              'once 3 is typed', 'Вариант 3' in text and 'Вариант 4' not in text and 'Ответы' in text,
                              f'sheet: {self.describe(sheet)}, {len(text)} characters')
        self.escape_closes(window, 'variants-escape', 'Escape closes the variants window')

    def row_operations(self):
        """"Преобразования строк" by the keyboard and by ear: every control
        named, the matrix typed cell by cell, a step done with Enter in the
        factor field and announced, the trail read, the step undone."""
        m = self.c.mark()
        self.menu('Работа с матрицами', 'Преобразования строк…')
        first = self.need(self.wait_focus(m, pred=self.outside_main), 'the row operations window took no focus')
        window = self.window_of(first)
        self.review(window)
        self.checks.check('rows-window', 'the row operations window is a window named "Преобразования строк"',
                          safe(window.get_role) in (R.FRAME, R.WINDOW, R.DIALOG)
                          and name_of(window) == 'Преобразования строк', describe(window))
        wanted = [(R.SPIN_BUTTON, 'Число строк'), (R.SPIN_BUTTON, 'Число столбцов'), (R.TABLE, 'Матрица'),
                  (R.RADIO_BUTTON, 'обыкновенные дроби'), (R.RADIO_BUTTON, 'десятичные дроби'),
                  (R.RADIO_BUTTON, 'Поменять местами строки'), (R.RADIO_BUTTON, 'Умножить строку на число'),
                  (R.RADIO_BUTTON, 'Прибавить к строке другую, умноженную на число'),
                  (R.SPIN_BUTTON, 'Строка'), (R.SPIN_BUTTON, 'Другая строка'), (R.TEXT, 'Число'),
                  (R.PUSH_BUTTON, 'Выполнить'), (R.LIST, 'Ход решения'), (R.PUSH_BUTTON, 'Отменить шаг'),
                  (R.PUSH_BUTTON, 'Вернуть'), (R.PUSH_BUTTON, 'Начать заново'), (R.LABEL, 'Вид матрицы'),
                  (R.LABEL, 'Определитель'), (None, 'Посчитать самому…'),
                  (R.PUSH_BUTTON, 'Обнулить элемент'), (R.PUSH_BUTTON, 'Сделать элемент равным 1'),
                  (R.PUSH_BUTTON, 'Копировать как LaTeX'), (R.PUSH_BUTTON, 'Копировать текстом'),
                  (R.PUSH_BUTTON, 'Печать…'), (R.PUSH_BUTTON, 'Сохранить в PDF…'),
                  (R.RADIO_BUTTON, 'только матрица'), (R.RADIO_BUTTON, 'столбец свободных членов (A | b)'),
                  (R.RADIO_BUTTON, 'единичная матрица (A | E)'), (R.PUSH_BUTTON, 'Довести до конца'),
                  (R.PUSH_BUTTON, 'Другие способы решения…'), (R.LABEL, 'Вывод')]
        # "Посчитать самому…" opens and closes its panel: a toggle, whichever
        # role the bridge gives a checkable button.
        missing = [f'{role_name(role) if role else "any"} {name!r}' for role, name in wanted
                   if not Client.find(window, role, name, pred=lambda o: has(o, S.SHOWING))]
        self.checks.check('rows-named', 'every control of the row operations window is there by its role and name',
                          not missing, f'missing: {missing}')
        grid = Client.find(window, R.TABLE, 'Матрица')
        # The window opens in the first cell of its 3 x 3 matrix.
        m = self.c.mark()
        self.type('2')
        editor = self.c.wait(lambda: next((e for e in self.c.since(m) if is_focus(e) and e.role == R.TEXT), None),
                             STEP)
        self.checks.check('rows-cell-name', 'a cell of "Матрица" is read with its row and column',
                          editor and 'Матрица' in editor.name and re.search(r'строк\w* 1\b', editor.name)
                          and re.search(r'столб\w* 1\b', editor.name),
                          'editor ' + (repr(editor.name) if editor else 'never focused'))
        for text in ['1', '-1', '-3', '-1', '2', '-2', '1', '2']:
            self.keys('Tab')
            self.type(text)
        self.keys('Tab')
        self.c.settle()
        factor = self.tab_to(lambda o: safe(o.get_role) == R.TEXT and name_of(o) == 'Число', tries=14)
        self.checks.check('rows-factor-tab', 'Tab reaches the factor field "Число"', factor,
                          f'focus: {self.describe(self.focused())}')
        if not factor:
            return
        m = self.c.mark()
        self.keys('ctrl+a')
        self.type('3/2')
        self.keys('Return')
        said = self.wait_announced(m, 'Шаг 1')
        self.checks.check('rows-step-announced', 'Enter in "Число" does the step, and its trail line is announced',
                          said, self.heard(m))
        trail = Client.find(window, R.LIST, 'Ход решения')
        self.refresh(trail)
        lines = [name_of(safe(lambda i=i: trail.get_child_at_index(i))) for i in range(safe(trail.get_child_count, 0))]
        self.checks.check('rows-trail', 'the trail "Ход решения" reads its numbered step in words',
                          len(lines) == 2 and lines[1].startswith('Шаг 1. К строке 2 прибавили строку 1'),
                          lines)
        form = Client.find(window, R.LABEL, 'Вид матрицы')
        self.refresh(form)
        self.checks.check('rows-form-read', '"Вид матрицы" reads what the matrix is now',
                          form and description_of(form).startswith('не ступенчатый'),
                          f'{self.describe(form)}: {description_of(form) if form else ""!r}')
        m = self.c.mark()
        self.keys('ctrl+z')
        undone = self.wait_announced(m, 'Шаг 1 отменён')
        self.checks.check('rows-undo-announced', 'Ctrl+Z undoes the step and says so', undone, self.heard(m))
        # The program finishes the reduction of the typed matrix (det = −1, so
        # its rank is 3): one announcement, and "Вывод" reads the rank.
        finish = self.tab_to(lambda o: safe(o.get_role) == R.PUSH_BUTTON and name_of(o) == 'Довести до конца',
                             tries=12)
        self.checks.check('rows-finish-tab', 'Tab reaches "Довести до конца"', finish,
                          f'focus: {self.describe(self.focused())}')
        if finish:
            m = self.c.mark()
            self.keys('space')
            said = self.wait_announced(m, 'Программа довела преобразования до конца')
            self.checks.check('rows-finish-announced', '"Довести до конца" is announced, with the verdict',
                              said and 'Вывод: Ранг матрицы равен 3' in said.name + said.description,
                              self.heard(m))
            verdict = Client.find(window, R.LABEL, 'Вывод')
            if verdict:
                self.refresh(verdict)
            # A label named on the bus gives its value as its description, as
            # "Вид матрицы" does; this one has no sign to spell out.
            rank = 'Ранг матрицы равен 3: в ступенчатом виде 3 ненулевые строки'
            self.checks.check('rows-verdict', '"Вывод" is on the bus and reads the rank',
                              verdict is not None and description_of(verdict) == rank,
                              f'{self.describe(verdict)}: {description_of(verdict) if verdict else ""!r}')
        self.escape_closes(window, 'rows-escape', 'Escape closes the row operations window')

    def escape_closes(self, window, key, name):
        self.keys('Escape')
        self.c.settle()
        self.refresh(window)
        closed = not has(window, S.SHOWING)
        self.checks.check(key, name, closed, f'{describe(window)} after Escape')
        return closed

    def showing_tables(self, root, count):
        tables = [t for t in Client.find_all(root, R.TABLE) if has(t, S.SHOWING)]
        return tables if len(tables) == count else None

    def refresh(self, obj):
        Client.refresh(obj)

    # --- helpers ---------------------------------------------------------------

    def need(self, value, problem):
        """A step the checks rely on: without it the session cannot go on."""
        if not value:
            raise SetupError(problem + '; events: ' + '; '.join(map(repr, self.c.events[-12:])))
        return value

    def wait_focus(self, mark, role=None, name=None, pred=None, timeout=STEP):
        """The first object focused after mark that matches."""
        def found():
            for e in self.c.since(mark):
                if not is_focus(e):
                    continue
                if role is not None and e.role != role:
                    continue
                if name is not None and e.name != name:
                    continue
                if pred is not None and not pred(e.source):
                    continue
                return e.source
            return None
        return self.c.wait(found, timeout)

    def focused(self):
        """The object of the last focus event."""
        for e in reversed(self.c.events):
            if is_focus(e):
                return e.source
        return None

    def wait_announced(self, mark, words, timeout=3.0):
        """Whether a screen reader speaks words unasked after mark: the focus moves
        to an object that carries them, an alert or notification showing them
        appears, or the focused object's name or description changes to them."""
        def spoken(text):
            # A minus sign reads as a hyphen-minus does, and so does the word.
            return text.replace('\u2212', '-').replace('минус ', '-')

        def said():
            for e in self.c.since(mark):
                if is_focus(e) and words in spoken(e.name + '\n' + e.description):
                    return e
                if (e.type in ('object:state-changed:showing', 'window:create') and (e.detail1 or e.type == 'window:create')
                        and e.role in (R.ALERT, R.NOTIFICATION)
                        and any(words in spoken(carried(o) + text_of(o)) for o in Client.walk(e.source))):
                    return e
                if e.type.startswith('object:property-change:accessible-') and has(e.source, S.FOCUSED) \
                        and words in spoken(carried(e.source)):
                    return e
            return None
        return self.c.wait(said, timeout)

    def heard(self, mark):
        """What came after mark that a screen reader would speak (for a failure line)."""
        out = []
        for e in self.c.since(mark):
            if is_focus(e):
                out.append(f'focus on {role_name(e.role)} {e.name!r}' + (f' ({e.description!r})' if e.description else ''))
            elif e.type == 'object:state-changed:showing' and e.detail1 and e.role in (R.ALERT, R.NOTIFICATION):
                out.append(f'{role_name(e.role)} {e.name!r}')
        shown = [e.name for e in self.c.since(mark, 'object:state-changed:showing') if e.detail1 and e.name]
        return '; '.join(out) or 'nothing' + (f' (shown silently: {shown})' if shown else '')

    def review(self, window=None):
        """Reads every object of a window, as a screen reader reviewing it does:
        from now on the client knows their states and keeps them by events."""
        for o in Client.walk(window or self.app):
            states(o)

    def window_of(self, obj):
        while obj is not None:
            parent = safe(obj.get_parent)
            if parent is None or safe(parent.get_role) == R.APPLICATION:
                return obj
            obj = parent
        return None

    def outside_main(self, obj):
        """Whether obj is in a window of its own (not the main window, nor a menu)."""
        return (safe(obj.get_role) not in (R.MENU_ITEM, R.MENU, R.POPUP_MENU)
                and self.window_of(obj) != self.main)

    def answer_box(self, window):
        return Client.find(window, R.TEXT, pred=lambda o: self.is_answer(o) and has(o, S.SHOWING))

    @staticmethod
    def is_answer(obj):
        """A field or grid the pupil types into: the task and the correct answer are read-only."""
        role = safe(obj.get_role)
        if role in (R.TABLE_CELL, R.TEXT) and safe(lambda: obj.get_parent().get_role()) == R.TABLE:
            obj = obj.get_parent()  # a cell of the grid, or its open editor
            role = R.TABLE
        if role == R.TEXT:
            return has(obj, S.EDITABLE) and has(obj, S.ENABLED)
        return role == R.TABLE and has(obj, S.ENABLED)

    def menu(self, top, item):
        """Opens a main menu item with the mouse, as a sighted helper would."""
        bar = self.need(Client.find(self.app, R.MENU_BAR), 'no menu bar')
        entry = self.need(Client.find(bar, R.MENU_ITEM, top), f'no menu "{top}"')
        m = self.c.mark()
        self.click(entry)
        popup = self.need(self.c.wait(lambda: next(
            (e.source for e in self.c.since(m, 'object:state-changed:showing')
             if e.detail1 and e.role in (R.POPUP_MENU, R.MENU)), None), STEP),
            f'the menu "{top}" did not open')
        wanted = self.need(self.c.wait(lambda: Client.find(
            popup, R.MENU_ITEM, pred=lambda o: name_of(o).replace('&', '') == item), STEP),
            f'the menu "{top}" has no item "{item}"')
        self.click(wanted)

    def active_x_window(self):
        import subprocess
        r = subprocess.run(['xdotool', 'getactivewindow', 'getwindowname'], env=self.d.base_env(),
                           capture_output=True, text=True)
        return r.stdout.strip() if r.returncode == 0 else None

    def describe(self, obj):
        return describe(obj) if obj else 'nothing'


def is_focus(e):
    # Qt sends "focus:" too; screen readers follow the state change.
    return e.type == 'object:state-changed:focused' and e.detail1 == 1


def ancestors(obj):
    out = []
    p = safe(obj.get_parent)
    while p is not None and safe(p.get_role) != R.APPLICATION:
        out.append(p)
        p = safe(p.get_parent)
    return out


def labelled_by(obj):
    names = []
    for rel in safe(obj.get_relation_set, []) or []:
        if rel.get_relation_type() == Atspi.RelationType.LABELLED_BY:
            names += [name_of(rel.get_target(i)) for i in range(rel.get_n_targets())]
    return names


def carried(obj):
    """What a screen reader says of a focused object unasked: its name and description."""
    return name_of(obj) + '\n' + description_of(obj)


def read_table(table):
    rows, cols = Atspi.Table.get_n_rows(table), Atspi.Table.get_n_columns(table)
    return [[int(name_of(Atspi.Table.get_accessible_at(table, r, c)))
             for c in range(cols)] for r in range(rows)]


def determinant(a):
    """By expansion along the first row (the exercise's matrices are small)."""
    if len(a) == 1:
        return a[0][0]
    return sum((-1) ** j * a[0][j] * determinant([row[:j] + row[j + 1:] for row in a[1:]])
               for j in range(len(a)))


if __name__ == '__main__':
    sys.exit(main())
