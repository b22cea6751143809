// Placeholder until the terminal front end lands.
