-- The server's whole state. Times are Unix milliseconds. Secrets are kept only as SHA-256 digests.
-- Everything that belongs to an account cascades from it, so deleting the account removes it all.

CREATE TABLE IF NOT EXISTS accounts (
    id              TEXT PRIMARY KEY,
    credential_hash TEXT NOT NULL UNIQUE,
    deletion_hash   TEXT NOT NULL UNIQUE,
    terms_version   TEXT NOT NULL DEFAULT '',
    adult           INTEGER NOT NULL DEFAULT 0,
    codename        TEXT NOT NULL,
    short_code      TEXT NOT NULL UNIQUE,
    presence        TEXT NOT NULL DEFAULT 'available',
    fragments       INTEGER NOT NULL DEFAULT 0,
    level           INTEGER NOT NULL DEFAULT 1,
    xp              INTEGER NOT NULL DEFAULT 0,
    matches         INTEGER NOT NULL DEFAULT 0,
    casual_matches  INTEGER NOT NULL DEFAULT 0,
    kills           INTEGER NOT NULL DEFAULT 0,
    wins            INTEGER NOT NULL DEFAULT 0
);

-- So that a deletion whose answer was lost can be repeated.
CREATE TABLE IF NOT EXISTS deleted_accounts (deletion_hash TEXT PRIMARY KEY);

CREATE TABLE IF NOT EXISTS sessions (
    token_hash TEXT PRIMARY KEY,
    account    TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    expires_at INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS sessions_of_account ON sessions (account);

-- The newest sessions that a newer one of their account has ended, until they would have expired:
-- a request with one is told why it is refused.
CREATE TABLE IF NOT EXISTS replaced_sessions (
    token_hash TEXT PRIMARY KEY,
    account    TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    expires_at INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS replaced_sessions_of_account ON replaced_sessions (account);

CREATE TABLE IF NOT EXISTS profiles (
    account TEXT PRIMARY KEY REFERENCES accounts ON DELETE CASCADE,
    version INTEGER NOT NULL,
    data    TEXT NOT NULL
);

CREATE TABLE IF NOT EXISTS operators (
    account  TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    operator TEXT NOT NULL,
    hired    INTEGER NOT NULL DEFAULT 0,
    xp       INTEGER NOT NULL DEFAULT 0,
    matches  INTEGER NOT NULL DEFAULT 0,
    wins     INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (account, operator)
);

CREATE TABLE IF NOT EXISTS standings (
    account        TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    season         INTEGER NOT NULL,
    rating         INTEGER NOT NULL,
    peak           INTEGER NOT NULL,
    matches        INTEGER NOT NULL,
    wins           INTEGER NOT NULL,
    last_ranked_at INTEGER NOT NULL,
    reward         INTEGER,  -- null until the season is closed
    PRIMARY KEY (account, season)
);
CREATE INDEX IF NOT EXISTS open_standings ON standings (season) WHERE reward IS NULL;

CREATE TABLE IF NOT EXISTS matches (
    id       TEXT PRIMARY KEY,
    seed     INTEGER NOT NULL,
    attempts INTEGER NOT NULL DEFAULT 0,  -- how often a worker has begun to play it
    played   INTEGER NOT NULL DEFAULT 0,  -- to its end, to be stored: it spends no more attempts
    ready_at INTEGER,                     -- the rest is null until it has been stored
    segments INTEGER,
    duration INTEGER,
    winner   INTEGER                      -- 0 for a draw
);

-- One player's place in the queue, and then in a match. A side without a seat is a bot.
CREATE TABLE IF NOT EXISTS seats (
    id           INTEGER PRIMARY KEY AUTOINCREMENT,
    account      TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    mode         TEXT NOT NULL,
    team         TEXT NOT NULL,
    state        TEXT NOT NULL DEFAULT 'waiting'
                 CHECK (state IN ('waiting', 'preparing', 'streaming', 'completed', 'interrupted')),
    due_at       INTEGER,  -- when the clock moves it on: to a bot, to its reward, to losing its replay
    match        TEXT REFERENCES matches,
    side         INTEGER NOT NULL DEFAULT 0,
    rival_rating INTEGER NOT NULL DEFAULT 0,
    kills        INTEGER NOT NULL DEFAULT 0,
    fragments    INTEGER NOT NULL DEFAULT 0,
    xp           INTEGER NOT NULL DEFAULT 0,
    rating_delta INTEGER NOT NULL DEFAULT 0,
    reported     INTEGER NOT NULL DEFAULT 0,  -- the player has been told how it ended
    result_read_at INTEGER  -- when its result was first read
);
CREATE INDEX IF NOT EXISTS seats_of_account ON seats (account);
CREATE INDEX IF NOT EXISTS seats_of_match ON seats (match);
CREATE INDEX IF NOT EXISTS seats_by_state ON seats (state, due_at);

CREATE VIEW IF NOT EXISTS active_seats AS
    SELECT * FROM seats WHERE state IN ('waiting', 'preparing', 'streaming');

CREATE TABLE IF NOT EXISTS receipts (
    token_hash TEXT PRIMARY KEY,
    seat       INTEGER NOT NULL REFERENCES seats ON DELETE CASCADE
);
CREATE INDEX IF NOT EXISTS receipts_of_seat ON receipts (seat);

CREATE TABLE IF NOT EXISTS segments (
    seat   INTEGER NOT NULL REFERENCES seats ON DELETE CASCADE,
    number INTEGER NOT NULL,
    gzip   BLOB NOT NULL,
    PRIMARY KEY (seat, number)
);

-- Each friendship is two rows, one from either side.
CREATE TABLE IF NOT EXISTS friends (
    account TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    other   TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    PRIMARY KEY (account, other)
);

CREATE TABLE IF NOT EXISTS friend_requests (
    id       TEXT PRIMARY KEY,
    sender   TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    receiver TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    UNIQUE (sender, receiver)
);

CREATE TABLE IF NOT EXISTS blocks (
    account TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    other   TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    PRIMARY KEY (account, other)
);

CREATE TABLE IF NOT EXISTS reports (
    account     TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    other       TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    reason      TEXT NOT NULL,
    reported_at INTEGER NOT NULL,
    PRIMARY KEY (account, other)
);

CREATE TABLE IF NOT EXISTS challenges (
    id         TEXT PRIMARY KEY,
    host       TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    guest      TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    laboratory INTEGER NOT NULL,
    host_team  TEXT NOT NULL,
    match      TEXT REFERENCES matches ON DELETE CASCADE  -- null while pending
);
