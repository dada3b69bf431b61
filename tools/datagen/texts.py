"""Fixed texts of the game: tutorial lines, prompts, labels and button captions.

Texts that belong to a table row (level names, goods names, hero names, ...) are
registered by the table builders through Words.add; this module holds the rest.
"{0}" marks the place of the one argument a caller formats into the text.
"""

# Speakers of the dialogues: the airship captain, the two heroes who talk.
SPEAKER_NAMES = {
    10165: "Captain Ray",
}

TUTORIAL = {
    # First login: the briefing on the hub.
    8001: "Nova, do you read me? The Vorn swarm has overrun the whole valley!",
    8002: "Loud and clear, Captain. How bad is it down there?",
    8003: "Every village from the woods to the peaks is cut off. Only a hero can break through.",
    8004: "Then send me in. That's what I'm here for.",
    8005: "I'll guide you from the airship. Link the monsters around you and strike them all in one sweep.",
    8006: "Link, strike, repeat. Got it.",
    8007: "The swarm's leaders hide deep in their lairs. We'll clear the way one level at a time.",
    8008: "Tap Adventure to head out on your first mission!",
    # Chapter map.
    8009: "This is the map of the valley. Tap Level 1 to see your mission.",
    8010: "Check your goals, then tap Fight to begin!",
    # Level 1: linking, attacking, gems and the exit door.
    8011: "Welcome to the battlefield! Monsters of the same colour can be linked together.",
    8012: "Start next to your hero and drag through monsters of one colour. Follow the hand!",
    8013: "Link at least 5 monsters of the same colour before you attack.",
    8014: "Great link! Now tap Attack to send your hero along the path.",
    8015: "Nicely done! Longer paths hit harder. Let's try a path of 10 monsters.",
    8016: "A path of 10 or more leaves a gem behind. The longer the path, the more coins it holds.",
    8017: "Gems join monsters of different colours: link through a gem to switch colours.",
    8019: "Defeat monsters to fill this counter. When it is full, the exit door opens.",
    8020: "That's the exit door. It's still locked, so keep fighting!",
    8021: "The door is open! Link a path that ends at the door to leave the level.",
    8022: "Careful: while the door stands open, more monsters get angry every turn. Don't linger!",
    8053: "Link at least 10 monsters of the same colour this time.",
    8054: "Link through the gem to a monster of another colour before you attack.",
    8055: "After the gem, link a monster of another colour: the two monsters beside a gem must differ!",
    8059: "Gems also pay out coins when your hero smashes them.",
    # Level 2: boxes, the attack value and angry monsters.
    8023: "Boxes block the way. Your attack must be higher than a box's hit points to break it.",
    8024: "Every monster you link adds 1 to your attack. Watch the number grow!",
    8025: "Linking a box or an elite uses up attack equal to its hit points plus one.",
    8026: "Uh-oh, that monster is angry! Angry monsters strike at the end of your turn.",
    8027: "The marked cells show where it can strike. Keep your hero out of them, or defeat it first.",
    # Level 3: the key and the key box.
    8056: "This is a key box. It only opens with a key.",
    8061: "This monster carries the key. Defeat it to grab the key!",
    8029: "Bring the key to the key box to open it and claim the treasure inside!",
    8047: "The key unlocked the box!",
    8048: "Now link a path to the open box to collect its treasure.",
    # Result screens and the hub.
    8049: "Look! Clearing Level 3 gave you a shield design.",
    8050: "Head home so we can build it in the workshop.",
    8030: "You found an equipment design! Let's visit the workshop.",
    8042: "Fights wear your hero down. Head home and visit the clinic whenever your hearts run low.",
    8052: "The clinic is open! Tap it to heal your hero.",
    8051: "This is the clinic. Restore your hero's hit points here before the next fight.",
    8062: "The arena is open! Head home to challenge other players.",
    8063: "Tap the arena to fight another hero one on one.",
    # Workshop.
    8031: "Welcome to my workshop! I turn designs into gear that heroes can use.",
    8032: "Your new design is a shield. Open the Shields tab.",
    8033: "First, analyse the design so we know what it needs.",
    8034: "Now make it! Materials and coins come from your adventures.",
    8035: "Done! Drag the shield onto your equipment bar.",
    8036: "Equipment wears out as you use it. Come back here to repair it.",
    8037: "All set! Let's get back to the map.",
    8038: "Equipment on your bar can be used during a level. Try the shield in Level 4!",
    # Level 4: the equipment skill.
    8039: "This button raises the shield we just made.",
    8040: "While it is up, the shield blocks every hit until the monsters' turn is over.",
    8041: "Each use costs one point of durability, so save it for when things get rough.",
    # Boss gate.
    8043: "A boss guards this level! You can't challenge it yet.",
    8044: "Clear the reward levels shown here and collect enough gears first.",
    8045: "Gears? I get one every time I defeat a Vorn champion, right?",
    8046: "Exactly. Defeat the champions in each level to earn them.",
    # Level 8: the champion goal.
    8057: "A Vorn champion! Link it from monsters of its own colour, with enough attack to beat it.",
    8058: "Defeating a champion completes the third goal and earns you a gear.",
}

# The hint card at the start of a level (word 16000 + level id): what the level brings first.
HINT_CARDS = {
    16004: "Put your new shield on the equipment bar, then tap it here to block every hit until the monsters' turn is over.",
    16005: "Bonus goal: collect a gem. Life stones block the way like crates: break one for a Life Shard.",
    16006: "Vorn walkers step towards your hero and strike the cells beside them. Defeat one for an Energy Core.",
    16007: "Vorn lancers throw their lance along a whole row or column. Keep out of its line, or defeat them first.",
    16008: "Crowned champions have 4 hit points: reach them with attack to spare. Each leaves a gear, and gears open the boss level.",
    16009: "The Deep King waits in level 10. Collect gears from champions and clear the first three reward levels to face him.",
    17001: "Reward levels pay a bonus when you meet their challenge. Here: break 5 crates!",
}

UI = {
    # Hub tooltips of the buildings.
    10004: "The arena: duel other heroes for stars and dan ranks.",
    10006: "The clinic: buy back hit points and repair your gear.",
    10008: "The hero hall: meet your heroes and choose who fights.",
    10010: "The workshop: study designs, make and repair equipment.",
    10013: "The task board: daily, weekly and lifetime goals with rewards.",
    10022: "Delete this account? All of your progress will be lost.",
    10023: "Cancel",
    10024: "Delete",
    10171: "Are you absolutely sure? This cannot be undone.",
    10172: "Keep it",
    10173: "Delete forever",
    10032: "+{0} bonus",
    10036: "Your hero is already at full health.",
    10037: "That offer heals more than your hero is missing ({0}). Choose a smaller one.",
    10038: "This item doesn't need repairs.",
    10040: "Coming soon!",
    10045: "Level {0}",
    10053: "Challenge",
    10055: "Wins: {0}",
    10057: "Win rate: {0}",
    10061: "Season {0}",
    10062: "Searching for an opponent",
    10063: "Opponent found",
    10066: "Your turn",
    10067: "Opponent's turn",
    10070: "Victory!",
    10071: "Defeat",
    10088: "In use",
    10098: "Owned",
    10099: "Not enough {0}!",
    10118: "Clear level {0} to unlock.",
    10119: "Found in store boxes.",
    10120: "Sold in the store.",
    10121: "Reach dan {0} in the arena to unlock.",
    10122: "Equipped and ready.",
    10123: "Ready! Drag it onto your equipment bar.",
    10124: "No more free rewards today. Come back tomorrow!",
    10125: "You already have plenty of tickets.",
    10127: "Challenge: {0}",
    10128: "Challenge reward",
    10129: "Bonus reward",
    10130: "Your hero is out of hit points. Heal up at the clinic first!",
    10131: "The boss level is still locked.",
    10134: "In use",
    10135: "Get the matching hero first.",
    10137: "Reach {0} in the arena to unlock.",
    10149: "AMAZING!",
    10150: "Fire",
    10151: "Attack",
    10152: "Jump",
    10167: "You move first!",
    10168: "Your opponent moves first!",
    10174: "Wait",
    10176: "New!",
    10178: "Quit",
    10179: "Stay",
    10180: "No video is available right now. Please try again later.",
    10181: "Leave the game now?",
    10182: "Guardian Cloak blocked the hit!",
    10183: "Your turn!",
    10184: "Opponent's turn",
    10191: "Skip this turn without attacking?",
    10192: "Skip",
    10194: "Tap to close",
    10199: "Heal",
    10200: "Your opponent stopped answering. The match is yours.",
    10205: "Your opponent could not be reached. The match is over.",
    # Start-up and the link to the server, while the game waits and keeps trying.
    10210: "The server is full. The game keeps trying: next try in {0} s.",
    10211: "The server list cannot be read. Fetching it again in {0} s.",
    10212: "The server list names no server. Fetching it again in {0} s.",
    10213: "The server list names a server with a bad port. Fetching it again in {0} s.",
    # Prompts of the account flow, the network and the title (core/PromptWords.h).
    10301: "Network connection failed...",
    10302: "Please enter an account name.",
    10303: "The passwords don't match.",
    10304: "Please enter a password.",
    10305: "Login failed.",
    10306: "That account doesn't exist.",
    10307: "Wrong password.",
    10308: "The account name or password is not valid.",
    10309: "Your account ({0}) has a problem. Please contact support.",
    10310: "Your account has been logged in on another device.",
    10311: "That account already exists.",
    10312: "(test server)",
    10313: "Unranked",  # the player card's rank badge off the list
    10314: "Your account has a problem. Please contact support.",
}


class Words:
    """The text table being built: word id -> English text, no id twice."""

    def __init__(self):
        self.texts = {}
        for block in (SPEAKER_NAMES, TUTORIAL, HINT_CARDS, UI):
            for word_id, text in block.items():
                self.add(word_id, text)

    def add(self, word_id, text):
        if word_id in self.texts:
            raise ValueError(f"word {word_id} defined twice")
        if not text:
            raise ValueError(f"word {word_id} has no text")
        self.texts[word_id] = text
        return word_id

    def rows(self):
        return [{"id": i, "chinese_text": "", "En_text": self.texts[i]} for i in sorted(self.texts)]
