#!/usr/bin/python3
"""Presses a control of the running program through the accessibility bus, as a screen reader
would: finds it by its accessible name (the caption, or the tooltip of a picture button) and,
optionally, its role ("push button", "check box", ...), and runs its first action.

    scripts/pulsar.py NAME [ROLE]

Exit status 0 when the control was found and pressed, 1 when it was not found. A press that
opens a modal dialog returns only when the program answers, so callers start this in the
background and wait for the dialog.
"""
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def buscar(nodo, nombre, rol):
    try:
        if nodo.get_name() == nombre and (rol is None or nodo.get_role_name() == rol):
            return nodo
        hijos = nodo.get_child_count()
    except gi.repository.GLib.Error:
        return None
    for i in range(hijos):
        hijo = nodo.get_child_at_index(i)
        encontrado = buscar(hijo, nombre, rol) if hijo is not None else None
        if encontrado is not None:
            return encontrado
    return None


def main():
    nombre = sys.argv[1]
    rol = sys.argv[2] if len(sys.argv) > 2 else None
    escritorio = Atspi.get_desktop(0)
    for i in range(escritorio.get_child_count()):
        aplicacion = escritorio.get_child_at_index(i)
        if aplicacion is None or aplicacion.get_name() != "velmora":
            continue
        control = buscar(aplicacion, nombre, rol)
        if control is not None:
            control.do_action(0)
            return 0
    print(f"No se encuentra «{nombre}»", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
