// Starts one independent peer on loopback: node peer.js NAME FOLDER [ARGUMENT...]
// It prints the settings that point the app at it, then an empty line, and ends when its input closes.

const http = require('http');

const HOST = '127.0.0.1';
const [name, folder, ...args] = process.argv.slice(2);

const urlOf = (server, scheme = 'http') => `${scheme}://${HOST}:${server.address().port}`;
const listen = (server) => new Promise((resolve) => server.listen(0, HOST, () => resolve(server)));

const peers = {
  // A user pool with one user, whose proof of the password cognito-srp checks.
  async srp(username, password) {
    const pool = new (require('cognito-srp').UserPool)('Peer');
    // Unlike the real service, this library hashes leading zero bytes, so such numbers are drawn again.
    let user;
    do user = await pool.createUser({ username, password }); while (user.salt.startsWith('00'));
    const secretBlock = Buffer.from('secret block').toString('base64');
    let session;
    const actions = {
      async InitiateAuth({ AuthParameters }) {
        let challenge;
        do {
          challenge = await pool.getServerChallenge(user);
          session = challenge.getSession(AuthParameters.SRP_A);
        } while ([challenge.calculateB(), session.key, session.scramblingParameter].some((bytes) => bytes[0] === 0));
        const SRP_B = challenge.calculateB().toString('hex');
        return {
          ChallengeName: 'PASSWORD_VERIFIER',
          ChallengeParameters: { USER_ID_FOR_SRP: username, SALT: user.salt, SRP_B, SECRET_BLOCK: secretBlock },
        };
      },
      RespondToAuthChallenge({ ChallengeResponses: { TIMESTAMP, PASSWORD_CLAIM_SIGNATURE } }) {
        const isProved = /^\w{3} \w{3} [1-9]\d? \d\d:\d\d:\d\d UTC \d{4}$/.test(TIMESTAMP) &&
          PASSWORD_CLAIM_SIGNATURE === session.calculateSignature(secretBlock, TIMESTAMP);
        return isProved ? { AuthenticationResult: { IdToken: 'id', AccessToken: 'access' } }
          : { __type: 'NotAuthorizedException' };
      },
    };
    const server = await listen(http.createServer(async (request, response) => {
      const body = await require('stream/consumers').json(request);
      const reply = await actions[request.headers['x-amz-target'].split('.')[1]](body);
      response.writeHead(reply.__type ? 400 : 200).end(JSON.stringify(reply));
    }));
    return { 'userPool.url': urlOf(server), 'userPool.id': 'local_Peer' };
  },

  // Signs in to the given pool with the vendor's own client, and tells how that went.
  async srpClient(endpoint, UserPoolId, ClientId, Username, Password) {
    const { CognitoUser, CognitoUserPool, AuthenticationDetails } = require('amazon-cognito-identity-js');
    const user = new CognitoUser({ Username, Pool: new CognitoUserPool({ UserPoolId, ClientId, endpoint }) });
    return new Promise((resolve) => user.authenticateUser(new AuthenticationDetails({ Username, Password }), {
      onSuccess: (session) => resolve({ outcome: session.getIdToken().payload.email }),
      onFailure: (error) => resolve({ outcome: error.code }),
    }));
  },

  async userPool(resetCode) {
    process.env.CODE = resetCode;
    const logger = require('pino')({ level: 'silent' });
    const cognito = await require('cognito-local/lib/server').createDefaultServer(logger);
    const url = urlOf(await listen(http.createServer(cognito.application)));
    const call = async (action, request) => (await fetch(url, {
      method: 'POST',
      headers: { 'Content-Type': 'application/x-amz-json-1.1', 'X-Amz-Target': `Service.${action}` },
      body: JSON.stringify(request),
    })).json();
    const UserPoolId = (await call('CreateUserPool', { PoolName: 'peer' })).UserPool.Id;
    const { ClientId } = (await call('CreateUserPoolClient', { UserPoolId, ClientName: 'app' })).UserPoolClient;
    return { 'userPool.url': url, 'userPool.id': UserPoolId, 'userPool.clientId': ClientId };
  },

  async oauth() {
    const endpoints = { authorize: '/login', token: '/oauth2/token', revoke: '/oauth2/revoke' };
    const server = new (require('oauth2-mock-server').OAuth2Server)(undefined, undefined, { endpoints });
    await server.issuer.keys.generate('RS256');
    server.service.on('beforeTokenSigning', (token) => { token.payload.email = 'õie@example.com'; });
    await server.start(0, HOST);
    return { 'hostedLogin.url': urlOf(server) };
  },

  async objectStore() {
    const options = { address: HOST, port: 0, silent: true, directory: folder, configureBuckets: [{ name: 'voices' }] };
    const { port } = await new (require('s3rver'))(options).run();
    return { 'objectStore.url': `http://${HOST}:${port}`, 'objectStore.recordingsBucket': 'voices' };
  },

  // A server whose certificate nobody vouches for.
  async selfSigned() {
    const command = `req -x509 -newkey ed25519 -nodes -keyout - -subj /CN=${HOST} -addext subjectAltName=IP:${HOST}`;
    const pem = require('child_process').execFileSync('openssl', command.split(' '), { stdio: 'pipe' });
    const server = require('https').createServer({ key: pem, cert: pem }, (_, response) => response.end());
    return { 'api.url': urlOf(await listen(server), 'https') };
  },
};

process.chdir(folder);
process.stdin.on('end', () => process.exit()).resume();
peers[name](...args).then((settings) => {
  console.log(Object.entries(settings).map(([key, value]) => `${key} = ${value}\n`).join(''));
});
