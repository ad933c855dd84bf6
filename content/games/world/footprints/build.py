"""Draws the footprints of the game's animals, one print each, toes up, in the mud's dark brown."""

MUD = "#6B4A33"


def _prints():
    return {
        # Two halves of a split hoof.
        "cow": '<path d="M46 18C30 20 24 44 26 66s12 22 20 18zM54 18c16 2 22 26 20 48s-12 22-20 18z"/>',
        "pig": '<path d="M46 30c-12 2-16 22-14 38s10 16 14 12zM54 30c12 2 16 22 14 38s-10 16-14 12z"/>'
        '<ellipse cx="30" cy="90" rx="6" ry="5"/><ellipse cx="70" cy="90" rx="6" ry="5"/>',
        "deer": '<path d="M47 14C36 26 30 50 32 72c2 14 12 16 15 10zM53 14c11 12 17 36 15 58-2 14-12 16-15 10z"/>',
        # A hoof with a shoe.
        "horse": '<path d="M50 14c-22 0-36 20-36 42 0 18 6 30 14 32l10-2c-8-8-10-18-10-30 0-14 10-24 22-24s22 10 22 24'
        'c0 12-2 22-10 30l10 2c8-2 14-14 14-32 0-22-14-42-36-42z"/>',
        # Paws: a pad and toes, with claws where the animal shows them.
        "dog": '<path d="M50 52c14 0 24 14 24 26s-10 14-24 14-24-2-24-14 10-26 24-26z"/>'
        '<ellipse cx="22" cy="44" rx="8" ry="11"/><ellipse cx="38" cy="26" rx="8" ry="11"/>'
        '<ellipse cx="62" cy="26" rx="8" ry="11"/><ellipse cx="78" cy="44" rx="8" ry="11"/>'
        '<path d="M20 26l2-10M37 9l1-8M63 9l-1-8M80 26l-2-10" stroke="' + MUD + '" stroke-width="5" '
        'stroke-linecap="round"/>',
        "fox": '<path d="M50 54c10 0 18 12 18 22s-8 12-18 12-18-2-18-12 8-22 18-22z"/>'
        '<ellipse cx="30" cy="46" rx="6" ry="9"/><ellipse cx="42" cy="28" rx="6" ry="9"/>'
        '<ellipse cx="58" cy="28" rx="6" ry="9"/><ellipse cx="70" cy="46" rx="6" ry="9"/>'
        '<path d="M42 15l1-8M58 15l-1-8" stroke="' + MUD + '" stroke-width="4" stroke-linecap="round"/>',
        "lion": '<path d="M50 48c18 0 30 16 30 28 0 14-12 18-30 18s-30-4-30-18c0-12 12-28 30-28z"/>'
        '<ellipse cx="16" cy="40" rx="10" ry="12"/><ellipse cx="36" cy="20" rx="10" ry="12"/>'
        '<ellipse cx="64" cy="20" rx="10" ry="12"/><ellipse cx="84" cy="40" rx="10" ry="12"/>',
        "bear": '<path d="M24 44c4-6 48-6 52 0 8 14 4 44-4 50-10 6-34 6-44 0-8-6-12-36-4-50z"/>'
        '<circle cx="14" cy="34" r="8"/><circle cx="30" cy="22" r="8"/><circle cx="50" cy="18" r="8"/>'
        '<circle cx="70" cy="22" r="8"/><circle cx="86" cy="34" r="8"/>'
        '<path d="M12 24l-2-10M29 12l-1-10M50 8V-2M71 12l1-10M88 24l2-10" stroke="' + MUD + '" '
        'stroke-width="5" stroke-linecap="round"/>',
        # A round foot with its toenails.
        "elephant": '<circle cx="50" cy="56" r="38"/><g fill="#F4E3C3"><ellipse cx="26" cy="30" rx="7" ry="5"/>'
        '<ellipse cx="42" cy="22" rx="7" ry="5"/><ellipse cx="58" cy="22" rx="7" ry="5"/>'
        '<ellipse cx="74" cy="30" rx="7" ry="5"/></g>',
        # Birds: three toes forward; a duck's are webbed.
        "duck": '<path d="M50 92L14 28q6-6 12 0l10 20 6-36q8-4 16 0l6 36 10-20q6-6 12 0z"/>',
        "rooster": '<path d="M50 62L18 22M50 62L50 8M50 62l32-40M50 62v30" fill="none" stroke="' + MUD + '" '
        'stroke-width="9" stroke-linecap="round"/>',
        # A frog's long thin fingers with round tips.
        "frog": '<path d="M50 88V52M50 60L22 30M50 60L40 14M50 60l10-46M50 60l28-30" fill="none" stroke="' + MUD + '" '
        'stroke-width="7" stroke-linecap="round"/><circle cx="22" cy="30" r="7"/><circle cx="40" cy="14" r="7"/>'
        '<circle cx="60" cy="14" r="7"/><circle cx="78" cy="30" r="7"/><ellipse cx="50" cy="84" rx="12" ry="8"/>',
    }


def build(module):
    for name, shape in _prints().items():
        module.add_picture(
            f"print-{name}",
            f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 -4 100 104"><g fill="{MUD}">{shape}</g></svg>',
        )
